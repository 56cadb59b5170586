// Incremental search: typing in the grid walks the dataset to the first
// record whose text in the current column starts with what was typed,
// compared without regard to case; a pause (timer 2), the end keys or a
// move from elsewhere end it. The current cell shows the matched start.
#include <QChar>
#include <QString>

#include <string>

#include "grid/x_db_grid.h"
#include "grid/x_grid_draw.h"
#include "platform/db/dataset.h"
#include "platform/rtl/scoped_flag.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/forms.h"
#include "platform/ui/inplace_edit.h"

namespace {

constexpr unsigned IncSearchTimer = 2;
constexpr int TypingTimeOut = 1500;
constexpr unsigned short VK_F = 'F';
constexpr unsigned short VK_V = 'V';

// The code point at Pos of a UTF-8 text, moving Pos past it; a broken
// sequence gives its first byte as it stands.
char32_t NextCodePoint(const std::string& Text, std::size_t& Pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(Text[i]); };
    const unsigned char first = byte(Pos);
    const int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    if (extra == 0 || Pos + extra >= Text.size()) {
        ++Pos;
        return first;
    }
    char32_t cp = first & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(Pos + i) & 0xC0) != 0x80) {
            ++Pos;
            return first;
        }
        cp = (cp << 6) | (byte(Pos + i) & 0x3F);
    }
    Pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

char32_t Folded(char32_t Ch) { return QChar::toCaseFolded(Ch); }

// The search text's characters, case-folded once for the whole walk.
std::u32string FoldedCharacters(const std::string& Text)
{
    std::u32string out;
    for (std::size_t pos = 0; pos < Text.size();)
        out.push_back(Folded(NextCodePoint(Text, pos)));
    return out;
}

// Whether Text starts with the characters of Search ignoring case; the
// match is that start of Text in its own case. Runs once per record, so it
// decodes only the characters it compares.
bool StartsWithIgnoringCase(const std::string& Text, const std::u32string& Search, std::string& Match)
{
    std::size_t pos = 0;
    for (const char32_t ch : Search) {
        if (pos >= Text.size() || Folded(NextCodePoint(Text, pos)) != ch)
            return false;
    }
    Match = Text.substr(0, pos);
    return true;
}

// The text without its last character (whole UTF-8 sequences).
std::string WithoutLastChar(const std::string& Text)
{
    std::size_t n = Text.size();
    while (n > 0 && (static_cast<unsigned char>(Text[n - 1]) & 0xC0) == 0x80)
        --n;
    return Text.substr(0, n > 0 ? n - 1 : 0);
}

} // namespace

void TXCustomDBGrid::DoIncSearch(const std::string& Text, int TimeOut, int Mode)
{
    TDataSet* ds = DataSet();
    if (!FDataLink->Active() || !ds)
        return;
    const int column = SelectedIndex();
    if (column < 0 || column >= FColumns->Count())
        return;
    TXColumn* c = FColumns->Items(column);
    const std::string s = FSearchText + Text;
    bool found = false;
    std::string match;
    if (!s.empty() && FDataLink->RecordCount() > 0) {
        const std::u32string search = FoldedCharacters(s);
        if (Mode == 0 && StartsWithIgnoringCase(c->GetDisplayText(), search, match)) {
            found = true;
        } else {
            ds->DisableControls();
            try {
                // The view to come back to when nothing matches.
                const int middle = FDataLink->RecordCount() / 2;
                std::string middleBookmark;
                {
                    const TActiveRecordScope scope(*FDataLink, middle);
                    middleBookmark = ds->GetBookmarkStr();
                }
                const int distance = FDataLink->ActiveRecord() - middle;
                if (Mode == 1)
                    ds->Next();
                else if (Mode == 2)
                    ds->Prior();
                else
                    ds->First();
                const auto atEdge = [&] { return Mode == 2 ? ds->Bof() : ds->Eof(); };
                while (!atEdge()) {
                    if (StartsWithIgnoringCase(c->GetDisplayText(), search, match)) {
                        found = true;
                        break;
                    }
                    if (Mode == 2)
                        ds->Prior();
                    else
                        ds->Next();
                }
                if (!found) {
                    ds->SetBookmarkStr(middleBookmark);
                    ds->MoveBy(distance);
                }
            } catch (...) {
                const TScopedFlag internal(FInternalMove);
                ds->EnableControls();
                throw;
            }
            const TScopedFlag internal(FInternalMove);
            ds->EnableControls();
        }
    }
    HideEditor();
    FIncSearching = true;
    if (found)
        FSearchText = match;
    InvalidateRow(Row());
    FIncSearchTimeOut = TimeOut;
    // A search without time-out never ends by one that ran before.
    if (TimeOut >= 0)
        FTimers.SetTimer(IncSearchTimer, TimeOut);
    else
        FTimers.KillTimer(IncSearchTimer);
}

void TXCustomDBGrid::StopIncSearch()
{
    FTimers.KillTimer(IncSearchTimer);
    FIncSearching = false;
    FSearchText.clear();
    InvalidateRow(Row());
    if (FOptions.Contains(dgAlwaysShowEditor))
        ShowEditor();
}

bool TXCustomDBGrid::IncSearchKeyDown(unsigned short& Key, TShiftState Shift)
{
    const TShiftState keys = Shift * TShiftState{ssShift, ssCtrl, ssAlt};
    const bool plain = keys.Empty();
    const bool ctrl = keys == TShiftState{ssCtrl};
    if (Key == VK_F && ctrl && FOptionsEh.Contains(dghIncSearch)) {
        DoIncSearch("", -1, 0);
    } else if (!FIncSearching) {
        return false;
    } else if (plain && (Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_F2)) {
        StopIncSearch();
    } else if (plain && Key == VK_BACK) {
        FSearchText = WithoutLastChar(FSearchText);
        InvalidateRow(Row());
        if (FIncSearchTimeOut >= 0)
            FTimers.SetTimer(IncSearchTimer, FIncSearchTimeOut);
    } else if (Key == VK_RETURN && (ctrl || keys == TShiftState{ssCtrl, ssShift})) {
        DoIncSearch("", FIncSearchTimeOut, ctrl ? 1 : 2);
    } else if ((Key == VK_INSERT && keys == TShiftState{ssShift}) || (Key == VK_V && ctrl)) {
        DoIncSearch(ClipboardText(), FIncSearchTimeOut, 0);
    } else {
        return false;
    }
    Key = 0;
    return true;
}

bool TXCustomDBGrid::IncSearchKeyPress(char32_t Key)
{
    if (Key < 32 || !FDataLink->Active())
        return false;
    const std::string ch = QString::fromUcs4(&Key, 1).toStdString();
    if (FIncSearching) {
        DoIncSearch(ch, FIncSearchTimeOut, 0);
        return true;
    }
    const int column = SelectedIndex();
    TXColumn* c = column >= 0 && column < FColumns->Count() ? FColumns->Items(column) : nullptr;
    const bool editorVisible = InplaceEditor() && InplaceEditor()->Visible();
    const bool starts =
        (FOptionsEh.Contains(dghIncSearch) && !CanEditColumn(c)) ||
        (FOptionsEh.Contains(dghPreferIncSearch) && !FOptions.Contains(dgAlwaysShowEditor) && !editorVisible);
    if (!starts)
        return false;
    DoIncSearch(ch, TypingTimeOut, 0);
    return true;
}

void TXCustomDBGrid::WMTimer(TMessage& Message)
{
    if (TWMTimer(Message).TimerID() == IncSearchTimer)
        StopIncSearch();
}

bool TXCustomDBGrid::ShowsIncSearchHighlight(const TXCellPaint& Cell) const
{
    if (!FIncSearching || !Cell.State.Contains(gdSelected) || Cell.DataCol + FIndicatorOffset != Col())
        return false;
    if (!FOptions.Contains(dgAlwaysShowSelection) && !Focused())
        return false;
    if (ComponentState().Contains(TComponentStateItem::csDesigning) || FUpdateLock != 0)
        return false;
    const TControl* top = this;
    while (top->Parent())
        top = top->Parent();
    const auto* form = dynamic_cast<const TForm*>(top);
    return form && form->ActiveControl() == this;
}

void TXCustomDBGrid::DrawIncSearchHighlight(TXColumn* Column, const TRect& TextRect, const TXCellPaint& Cell,
                                            const std::string& Text)
{
    TCanvas& canvas = Canvas();
    const std::size_t n = std::min(FSearchText.size(), Text.size());
    const int rest = canvas.TextWidth(Text.substr(n));
    DrawIncSearchText(canvas, TextRect, Cell.MarginX, Cell.MarginY, Column->Alignment(),
                      Column->WordWrap() && FTwoLineRows, FSearchText, rest);
}
