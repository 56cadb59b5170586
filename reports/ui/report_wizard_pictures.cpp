#include "reports/ui/report_wizard_pictures.h"

#include <QtGui/QPainter>

namespace {

constexpr int Size = 64;

void Rows(QPainter& p, int x, int y, int width, int rows)
{
    for (int r = 0; r < rows; ++r)
        p.drawRect(x, y + r * 6, width, 6);
}

} // namespace

QPixmap WizardPicture(TWizardPicture Picture)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(60, 60, 60));
    const bool landscape = Picture == TWizardPicture::wpLandscape;
    const QRect sheet = landscape ? QRect(4, 14, 56, 40) : QRect(12, 4, 40, 56);
    p.fillRect(sheet, Qt::white);
    p.drawRect(sheet);
    switch (Picture) {
    case TWizardPicture::wpList:
        p.fillRect(QRect(18, 10, 28, 4), QColor(60, 60, 60)); // the title
        p.fillRect(QRect(16, 18, 32, 6), QColor(200, 215, 240));
        Rows(p, 16, 18, 32, 6);
        break;
    case TWizardPicture::wpMasterDetail:
        p.fillRect(QRect(18, 8, 28, 4), QColor(60, 60, 60));
        for (int r = 0; r < 2; ++r) // the master's fields
            p.fillRect(QRect(16, 16 + r * 5, 32, 3), QColor(150, 150, 150));
        p.fillRect(QRect(16, 28, 32, 6), QColor(200, 215, 240));
        Rows(p, 16, 28, 32, 4);
        break;
    case TWizardPicture::wpPortrait:
    case TWizardPicture::wpLandscape: {
        QFont font;
        font.setPixelSize(24);
        font.setBold(true);
        p.setFont(font);
        p.drawText(sheet, Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    }
    return pixmap;
}
