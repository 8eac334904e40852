#include "settings/password.h"

namespace tq {

bool passwordAccepted(std::string_view typed) {
    return typed == "RBYPQLNLJY" || typed == "rbypqlnljy";
}

}  // namespace tq
