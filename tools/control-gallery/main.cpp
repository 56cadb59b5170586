// control-gallery: every control of the library in each of its states.
//   control-gallery            shows them in a window, and a live grid
//   control-gallery --png DIR  writes each as DIR/<name>.png
//   control-gallery --show NAME  shows that sample live, to be tried by hand
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/control_gallery.h"
#include "controls/db/db_gallery_samples.h"
#include "grid/grid_gallery.h"
#include "labels/ui/label_gallery.h"
#include "platform/ui/forms.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    EnsureApplication();
    RegisterGridGallerySamples();
    RegisterLabelGallerySamples();
    RegisterDBControlGallerySamples();
    try {
        if (argc == 3 && std::strcmp(argv[1], "--png") == 0) {
            for (const std::string& file : WriteGalleryPngs(argv[2]))
                std::printf("%s\n", file.c_str());
            return 0;
        }
        if (argc == 3 && std::strcmp(argv[1], "--show") == 0) {
            ShowGallerySample(argv[2]);
            return QApplication::exec();
        }
        if (argc != 1) {
            std::fprintf(stderr, "usage: control-gallery [--png DIR | --show NAME]\n");
            return 2;
        }
        // The window shows the rendered pictures with their names.
        QScrollArea area;
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        int row = 0;
        for (const std::string& name : GallerySampleNames()) {
            grid->addWidget(new QLabel(QString::fromStdString(name)), row, 0);
            auto* picture = new QLabel;
            picture->setPixmap(QPixmap::fromImage(RenderGallerySample(name)));
            grid->addWidget(picture, row, 1);
            ++row;
        }
        area.setWidget(page);
        area.setWindowTitle("control-gallery");
        area.resize(520, 720);
        area.show();
        const std::unique_ptr<TForm> live = NewLiveGridForm();
        live->Show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
