#include "platform/ui/draw_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <vector>

#include "platform/ui/qt_bridge.h"

namespace {
const QString kEllipsis = QStringLiteral("...");

struct TextLine {
    QString text;
    int underline = -1; // index of the accelerator character, -1 none
};

struct Layout {
    const QFontMetrics& fm;
    bool expandTabs;
    int tabWidth;

    int Width(const QString& s) const
    {
        if (!expandTabs || !s.contains(QLatin1Char('\t')))
            return fm.horizontalAdvance(s);
        int x = 0;
        const auto parts = s.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            x += fm.horizontalAdvance(parts[i]);
            if (i + 1 < parts.size())
                x = (x / tabWidth + 1) * tabWidth;
        }
        return x;
    }
};

bool IsWide(QChar c) { return c.unicode() >= 0x2E80; }

// Removes the accelerator marks: "&&" is one ampersand, "&x" underlines x.
TextLine StripPrefix(const QString& s)
{
    TextLine out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&') && i + 1 < s.size()) {
            ++i;
            if (s[i] != QLatin1Char('&'))
                out.underline = static_cast<int>(out.text.size());
        } else if (s[i] == QLatin1Char('&')) {
            continue;
        }
        out.text += s[i];
    }
    return out;
}

// Breaks one paragraph into lines no wider than width: after spaces and
// around wide (CJK) characters; a word too long stays whole unless
// breakWords.
std::vector<QString> WrapParagraph(const QString& para, int width, const Layout& lay, bool breakWords)
{
    std::vector<QString> lines;
    QString rest = para;
    while (!rest.isEmpty()) {
        if (lay.Width(rest) <= width) {
            lines.push_back(rest);
            break;
        }
        qsizetype fit = 0; // characters that fit
        while (fit < rest.size() && lay.Width(rest.left(fit + 1)) <= width)
            ++fit;
        qsizetype cut = -1;
        for (qsizetype i = fit; i > 0; --i) {
            const QChar prev = rest[i - 1];
            const QChar next = i < rest.size() ? rest[i] : QChar();
            if (next == QLatin1Char(' ') || prev == QLatin1Char(' ') || IsWide(prev) || IsWide(next)) {
                cut = i;
                break;
            }
        }
        if (cut <= 0) {
            if (breakWords)
                cut = std::max<qsizetype>(1, fit);
            else {
                cut = 0;
                while (cut < rest.size() && rest[cut] != QLatin1Char(' '))
                    ++cut;
            }
        }
        QString line = rest.left(cut);
        while (line.endsWith(QLatin1Char(' ')) && line.size() > 1)
            line.chop(1);
        lines.push_back(line);
        rest = rest.mid(cut);
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
    if (lines.empty())
        lines.push_back(QString());
    return lines;
}

QString EndEllipsis(const QString& s, int width, const Layout& lay)
{
    if (lay.Width(s) <= width)
        return s;
    QString cut = s;
    while (!cut.isEmpty() && lay.Width(cut + kEllipsis) > width)
        cut.chop(1);
    return cut + kEllipsis;
}

QString PathEllipsis(const QString& s, int width, const Layout& lay)
{
    if (lay.Width(s) <= width)
        return s;
    const qsizetype slash = std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
    if (slash < 0)
        return EndEllipsis(s, width, lay);
    QString head = s.left(slash);
    const QString tail = s.mid(slash);
    while (!head.isEmpty() && lay.Width(head + kEllipsis + tail) > width)
        head.chop(1);
    const QString result = head + kEllipsis + tail;
    return lay.Width(result) <= width ? result : EndEllipsis(result, width, lay);
}

void DrawLine(QPainter& p, const TextLine& line, int x, int baseline, const Layout& lay)
{
    if (!lay.expandTabs || !line.text.contains(QLatin1Char('\t'))) {
        p.drawText(x, baseline, line.text);
    } else {
        int pos = 0;
        const auto parts = line.text.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            p.drawText(x + pos, baseline, parts[i]);
            pos += lay.fm.horizontalAdvance(parts[i]);
            if (i + 1 < parts.size())
                pos = (pos / lay.tabWidth + 1) * lay.tabWidth;
        }
    }
    if (line.underline >= 0 && line.underline < line.text.size()) {
        const int ux = x + lay.Width(line.text.left(line.underline));
        const int uw = lay.fm.horizontalAdvance(line.text[line.underline]);
        p.fillRect(QRect(ux, baseline + 1, uw, 1), p.pen().color());
    }
}
} // namespace

int DrawTextEx(TCanvas& canvas, std::string& text, TRect& rect, unsigned format, TDrawTextParams* params)
{
    const QFont font = canvas.QtFont();
    const QFontMetrics fm(font);
    TDrawTextParams defaults;
    const TDrawTextParams& par = params ? *params : defaults;
    const Layout lay{fm, (format & DT_EXPANDTABS) != 0,
                     std::max(1, par.iTabLength) * std::max(1, fm.averageCharWidth())};

    const bool single = format & DT_SINGLELINE;
    const int left = rect.Left + par.iLeftMargin;
    const int right = rect.Right - par.iRightMargin;
    const int width = right - left;
    const int lineHeight = fm.height() + ((format & DT_EXTERNALLEADING) ? fm.leading() : 0);

    QString source = ToQString(text);
    std::vector<QString> paragraphs;
    if (single) {
        source.replace(QLatin1String("\r\n"), QLatin1String(" "));
        source.replace(QLatin1Char('\r'), QLatin1Char(' '));
        source.replace(QLatin1Char('\n'), QLatin1Char(' '));
        paragraphs.push_back(source);
    } else {
        source.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        source.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& p : source.split(QLatin1Char('\n')))
            paragraphs.push_back(p);
    }

    std::vector<TextLine> lines;
    for (const QString& para : paragraphs) {
        TextLine stripped = (format & DT_NOPREFIX) ? TextLine{para, -1} : StripPrefix(para);
        if ((format & DT_WORDBREAK) && !single) {
            qsizetype consumed = 0;
            for (const QString& l : WrapParagraph(stripped.text, width, lay, format & DT_EDITCONTROL)) {
                const qsizetype start = stripped.text.indexOf(l, consumed);
                const int u = (stripped.underline >= start && stripped.underline < start + l.size()) ?
                                  static_cast<int>(stripped.underline - start) :
                                  -1;
                if (start >= 0)
                    consumed = start + l.size();
                lines.push_back({l, u});
            }
        } else {
            lines.push_back(stripped);
        }
    }

    // Lines that would not fit below the rectangle: the edit-control rule
    // drops a partly visible last line; the end ellipsis marks the cut.
    const int fitting = std::max(1, rect.Height() / std::max(1, lineHeight));
    bool ellipsized = false;
    if (!(format & DT_CALCRECT) && !single && static_cast<int>(lines.size()) > fitting &&
        (format & (DT_EDITCONTROL | DT_END_ELLIPSIS))) {
        lines.resize(static_cast<std::size_t>(fitting));
        if (format & DT_END_ELLIPSIS) {
            QString& last = lines.back().text;
            last = EndEllipsis(last + kEllipsis, width, lay);
            if (!last.endsWith(kEllipsis))
                last = EndEllipsis(last, width, lay);
            ellipsized = true;
        }
    }
    {
        // Ellipses shorten lines in measuring too, so a measured caption
        // never gets wider than its rectangle.
        for (auto& line : lines) {
            QString shown = line.text;
            if (format & DT_PATH_ELLIPSIS)
                shown = PathEllipsis(line.text, width, lay);
            else if (format & DT_END_ELLIPSIS)
                shown = EndEllipsis(line.text, width, lay);
            if (shown != line.text) {
                ellipsized = true;
                if (line.underline >= shown.size() - kEllipsis.size())
                    line.underline = -1;
                line.text = shown;
            }
        }
    }

    int maxWidth = 0;
    for (const auto& line : lines)
        maxWidth = std::max(maxWidth, lay.Width(line.text));
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    if (params)
        params->uiLengthDrawn = static_cast<unsigned>(text.size());

    if (format & DT_CALCRECT) {
        rect.Right = left + maxWidth + par.iRightMargin;
        rect.Bottom = rect.Top + textHeight;
        if (ellipsized && (format & DT_MODIFYSTRING))
            text = FromQString(lines.front().text);
        return textHeight;
    }

    int top = rect.Top;
    if (single && (format & DT_VCENTER))
        top = rect.Top + (rect.Height() - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        top = rect.Bottom - lineHeight;

    QPainter* p = canvas.Painter();
    p->save();
    if (!(format & DT_NOCLIP))
        p->setClipRect(ToQRect(rect), Qt::IntersectClip);
    // The underline of an underlined font goes inside the line's box (the
    // faces here put theirs below it, where the clipping would cut it).
    const bool underline = font.underline();
    QFont drawFont = font;
    drawFont.setUnderline(false);
    p->setFont(drawFont);
    p->setPen(ToQColor(canvas.Font().Color()));
    const bool opaque = canvas.Brush().Style() != bsClear;
    int y = top;
    for (const auto& line : lines) {
        const int lw = lay.Width(line.text);
        int x = left;
        if (format & DT_CENTER)
            x = left + (width - lw) / 2;
        else if (format & DT_RIGHT)
            x = right - lw;
        if (opaque)
            p->fillRect(QRect(x, y, lw, lineHeight), ToQColor(canvas.Brush().Color()));
        DrawLine(*p, line, x, y + fm.ascent(), lay);
        if (underline && lw > 0)
            p->fillRect(QRect(x, std::min(y + fm.ascent() + 1, y + lineHeight - 1), lw, 1), p->pen().color());
        y += lineHeight;
    }
    p->restore();

    if (ellipsized && (format & DT_MODIFYSTRING)) {
        QString all;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i)
                all += QLatin1Char('\n');
            all += lines[i].text;
        }
        text = FromQString(all);
    }
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return top - rect.Top + lineHeight;
    return textHeight;
}

int DrawText(TCanvas& canvas, const std::string& text, TRect& rect, unsigned format)
{
    std::string copy = text;
    return DrawTextEx(canvas, copy, rect, format & ~DT_MODIFYSTRING, nullptr);
}
