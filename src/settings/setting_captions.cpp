#include "settings/setting_captions.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "settings/catalogue.h"
#include "settings/enable_rules.h"

namespace tq {
namespace {

// How the members of a numbered family are named.
enum class Label {
    Channel,   // "信道" n, then the column caption
    GroupRow,  // the inner page and n, then the column caption
    Numbered,  // the group box and n + offset alone
    Point,     // the row caption, then the frequency point's column
};

struct FamilyCaption {
    std::string_view prefix;
    Label label;
    int offset = 0;
};

constexpr FamilyCaption kFamilies[] = {
    {"Efreq", Label::Channel},   {"ERfreq", Label::Channel},  {"EChName", Label::Channel},
    {"CB_CH", Label::Channel},   {"CB_valid", Label::Channel}, {"E_CC", Label::Channel},
    {"CB_A", Label::Channel},    {"CB_vox", Label::Channel},  {"CB_DAT", Label::Channel},
    {"CB_ENC", Label::Channel},  {"CB_tran", Label::Channel}, {"CB_scan", Label::Channel},
    {"CB_show", Label::Channel}, {"CB_OVCM", Label::Channel},
    {"EGroup", Label::GroupRow}, {"EGrpName", Label::GroupRow},
    {"EHGrp", Label::Numbered},  {"EKText", Label::Numbered, 1},
    {"CE_lm", Label::Point},     {"CE_bl", Label::Point},     {"CE_dp", Label::Point},
    {"CE_ap", Label::Point},     {"CE_hp", Label::Point},     {"CE_lp", Label::Point},
    {"E_rec", Label::Point},     {"E_txf", Label::Point},     {"E_rxf", Label::Point},
};

constexpr std::string_view kPoints[] = {"低段", "低中", "中段", "中高", "高段"};

// Settings named by what stands beside them: another setting's caption, and words before or
// after it (the two ends of a range, the buttons beside the battery readings).
struct Beside {
    std::string_view name;
    std::string_view captionOf;  // empty: the setting's own caption
    std::string_view before, after;
};

constexpr Beside kBeside[] = {
    {"IndStart", "", "", "起始"},          {"IndEnd", "", "", "终止"},
    {"GrpStart", "", "", "起始"},          {"GrpEnd", "", "", "终止"},
    {"EBatt1", "", "", "一格"},            {"EBatt4", "", "", "四格"},
    {"Etxfreq0", "", "测试频率", ""},       {"Erxfreq0", "", "测试频率", ""},
    {"CE_SineWaveStep", "CE_WAVE", "", "步进"},
    {"EAdjStart", "CB_SWAutoAdj", "", "起始"}, {"EAdjEnd", "CB_SWAutoAdj", "", "终止"},
    {"E_BER", "CB_BER", "", ""},
};

struct PageName {
    SettingPage page;
    std::string_view title;
};

constexpr PageName kPages[] = {
    {SettingPage::Frame, ""},           {SettingPage::Value, "基本设置"},
    {SettingPage::Channels, "信道设置"}, {SettingPage::Groups, "组呼设置"},
    {SettingPage::Menu, "菜单设置"},     {SettingPage::Messages, "短消息"},
    {SettingPage::CallRecords, "呼叫记录"}, {SettingPage::Test, "生产调测"},
};

// The family a member belongs to, and its index; nullptr for a setting of its own.
const FamilyCaption* familyOf(std::string_view name, int& index) {
    for (const FamilyCaption& f : kFamilies) {
        if (!name.starts_with(f.prefix) || name.size() == f.prefix.size()) continue;
        const std::string_view digits = name.substr(f.prefix.size());
        // Digits only, and few enough to be a number: anything else is no member.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-') continue;
        return &f;
    }
    return nullptr;
}

// The caption of the control itself, or of the switch or neighbour it belongs to.
std::string ownCaption(const SettingDef& d) {
    std::string caption = d.caption;
    for (const EnableRule& rule : enableRules())
        if (std::find(rule.companions.begin(), rule.companions.end(), d.name) != rule.companions.end()) {
            const std::string switchCaption = settingCaption(rule.switchName);
            caption = caption.empty() ? switchCaption : switchCaption + " " + caption;
        }
    for (const Beside& b : kBeside) {
        if (b.name != d.name) continue;
        if (!b.captionOf.empty()) caption = settingCaption(b.captionOf);
        if (!b.before.empty()) caption = std::string(b.before) + " " + caption;
        if (!b.after.empty()) caption += " " + std::string(b.after);
    }
    return caption;
}

}  // namespace

std::string settingCaption(std::string_view name) {
    const SettingDef* d = catalogueEntry(name);
    if (!d) return std::string(name);
    std::string caption = ownCaption(*d);
    int n = 0;
    if (const FamilyCaption* f = familyOf(name, n)) {
        switch (f->label) {
            case Label::Channel: return "信道" + std::to_string(n) + " " + caption;
            case Label::GroupRow: return d->group + std::to_string(n) + " " + caption;
            case Label::Numbered: return d->group + std::to_string(n + f->offset);
            case Label::Point:
                if (n >= 0 && n < static_cast<int>(std::size(kPoints)))
                    return caption + " " + std::string(kPoints[n]);
                break;
        }
    }
    if (caption.empty()) caption = d->group;
    return caption.empty() ? std::string(name) : caption;
}

std::string gridCellCaption(std::string_view grid, int column, int row) {
    const SettingDef* d = catalogueEntry(grid);
    if (!d) return std::string(grid);
    std::string caption = d->group + std::to_string(row);
    if (column >= 1 && column <= static_cast<int>(d->columnTitles.size()))
        caption += " " + d->columnTitles[static_cast<std::size_t>(column - 1)];
    return caption;
}

std::string_view pageTitle(SettingPage page) {
    for (const PageName& p : kPages)
        if (p.page == page) return p.title;
    return {};
}

}  // namespace tq
