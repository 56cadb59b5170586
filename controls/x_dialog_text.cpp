#include "controls/x_dialog_text.h"

#include <QString>

#include <algorithm>

namespace {
constexpr int kMinWidth = 270;
constexpr int kIconHeight = 32;
constexpr int kTextTop = 13;

bool IsWide(char32_t c) { return c >= 0x2E80; }

std::string Utf8(const std::u32string& s) { return QString::fromStdU32String(s).toStdString(); }

// The words of a paragraph: runs of letters, runs of spaces, single wide
// characters.
std::vector<std::u32string> Words(const std::u32string& p)
{
    std::vector<std::u32string> out;
    for (std::size_t i = 0; i < p.size();) {
        std::size_t j = i + 1;
        if (!IsWide(p[i])) {
            const bool space = p[i] == U' ';
            while (j < p.size() && !IsWide(p[j]) && (p[j] == U' ') == space)
                ++j;
        }
        out.push_back(p.substr(i, j - i));
        i = j;
    }
    return out;
}
} // namespace

std::vector<std::string> WrapDialogText(const std::string& Text, int Width,
                                        const std::function<int(const std::string&)>& Measure)
{
    std::vector<std::string> lines;
    const std::u32string all = QString::fromStdString(Text).toStdU32String();
    std::vector<std::u32string> paragraphs(1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'\r' || all[i] == U'\n') {
            if (all[i] == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n')
                ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += all[i];
        }
    }
    auto fits = [&](const std::u32string& s) { return Measure(Utf8(s)) <= Width; };
    for (const std::u32string& p : paragraphs) {
        std::u32string line;
        for (const std::u32string& word : Words(p)) {
            if (fits(line + word)) {
                line += word;
                continue;
            }
            if (!line.empty()) {
                // Spaces before a break are not shown.
                while (!line.empty() && line.back() == U' ')
                    line.pop_back();
                lines.push_back(Utf8(line));
                line.clear();
            }
            if (word[0] == U' ')
                continue; // spaces at a break are dropped
            for (char32_t c : word) {
                if (!line.empty() && !fits(line + c)) {
                    lines.push_back(Utf8(line));
                    line.clear();
                }
                line += c;
            }
        }
        lines.push_back(Utf8(line));
    }
    return lines;
}

TDialogButtonSet DialogButtonSet(TMsgDlgButtons Buttons)
{
    const TMsgDlgButtons known = Buttons * TMsgDlgButtons{mbYes, mbNo, mbOK, mbCancel};
    if (known == TMsgDlgButtons{mbOK})
        return TDialogButtonSet::OK;
    if (known == TMsgDlgButtons{mbOK, mbCancel})
        return TDialogButtonSet::OKCancel;
    if (known == TMsgDlgButtons{mbYes, mbNo})
        return TDialogButtonSet::YesNo;
    if (known == TMsgDlgButtons{mbYes, mbNo, mbCancel})
        return TDialogButtonSet::YesNoCancel;
    return TDialogButtonSet::Other;
}

std::vector<TDialogButton> MessageDialogButtons(TMsgDlgButtons Buttons, int CW)
{
    const int BW = DialogButtonWidth, S = DialogButtonSpacing;
    const TDialogButton ok{"确定(&O)", 1}, cancel{"取消(&C)", 2}, yes{"是(&Y)", 6}, no{"否(&N)", 7};
    auto at = [](TDialogButton b, int left) {
        b.Left = left;
        return b;
    };
    switch (DialogButtonSet(Buttons)) {
    case TDialogButtonSet::OKCancel: return {at(ok, CW / 2 - S / 2 - BW), at(cancel, CW / 2 + S / 2)};
    case TDialogButtonSet::YesNo: return {at(yes, CW / 2 - S / 2 - BW), at(no, CW / 2 + S / 2)};
    case TDialogButtonSet::YesNoCancel:
        return {at(yes, CW / 2 - BW / 2 - S - BW), at(no, CW / 2 - BW / 2), at(cancel, CW / 2 + BW / 2 + S)};
    default: return {at(ok, CW / 2 - BW / 2)};
    }
}

int MessageDialogWidth(TMsgDlgButtons Buttons, int CurrentWidth)
{
    const int M = DialogSideMargin, BW = DialogButtonWidth, S = DialogButtonSpacing;
    int width = CurrentWidth;
    switch (DialogButtonSet(Buttons)) {
    case TDialogButtonSet::OK: width = 2 * M + BW; break;
    case TDialogButtonSet::OKCancel:
    case TDialogButtonSet::YesNo: width = 2 * M + 2 * BW + S; break;
    case TDialogButtonSet::YesNoCancel: width = 2 * M + 3 * BW + 2 * S; break;
    default: break;
    }
    return std::max(width, kMinWidth);
}

int MessageDialogHeight(int Lines, int LineHeight)
{
    return std::max(Lines * LineHeight, kIconHeight) + kTextTop + DialogButtonHeight + DialogBottomMargin + 13;
}

int InputDialogHeight(int Lines, int LineHeight)
{
    return Lines * LineHeight + kTextTop + DialogButtonHeight + DialogBottomMargin + 33;
}
