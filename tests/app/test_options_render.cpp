// The options window drawn offscreen, one picture per page: every page
// shows its controls. With SCALEMGR_SHOTS set to a folder the pictures are
// written there to be looked at.
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <set>

#include "app/preset_key_page.h"
#include "core/xado_dataset.h"
#include "tests/app/options_fixture.h"

namespace {
using OptionsRenderTest = OptionsFixture;

int Colours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST_F(OptionsRenderTest, EveryPageIsDrawn)
{
    Sql("insert into BAS_PORT_ADDR (PORT, ADDR, DSC) values (1, '127.0.0.1', '生鲜'), (2, '127.0.0.2', '熟食')");
    Sql("insert into BAS_DPT_PORT (DPTID, PORT) values (1, 1), (2, 2)");
    Sql("insert into BAS_PLU_MAIN (DPTID, PLU, PLUNO, PLUNAME, SLPRC) values (1, 101, 'C101', '红富士苹果', 12.8), "
        "(1, 102, 'C102', '香蕉', 4.5)");
    Tfrm_Setup& setup = OpenSetup();
    setup.Keys().ChooseScale(0);
    setup.Keys().PLUSelect().First();
    setup.Keys().btn_AutoDistClick();
    for (int i = 0; i < 5; ++i)
        setup.FormDblClick({ssCtrl, ssAlt, ssShift});
    const char* shots = std::getenv("SCALEMGR_SHOTS");
    for (int page = 0; page < setup.pgp_Main->PageCount(); ++page) {
        setup.pgp_Main->SetPageIndex(page);
        QApplication::processEvents();
        const QImage image = setup.Handle()->grab().toImage();
        EXPECT_EQ(image.width(), 640);
        EXPECT_GT(Colours(image), 6) << "page " << page;
        if (shots)
            image.save(QString("%1/options-%2.png").arg(shots).arg(page));
    }
}
} // namespace
