#pragma once
// A label designer on its own, shown offscreen, whose requests to the main
// window are answered by a fake, and whose dialogs are scripted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/control_gallery.h"
#include "labels/label_geometry.h"
#include "labels/ui/label_designer.h"
#include "labels/ui/label_draw_panel.h"
#include "labels/ui/label_format.h"
#include "labels/ui/label_requests.h"
#include "platform/ui/file_dialogs.h"
#include "tests/support/scripted_prompter.h"

// Records what the designer asks for; a fetch answers Reply.
class FakeLabelRequests : public TLabelRequests {
public:
    struct TSent {
        std::string Block; // the block without texts, at the moment of the call
        bool WithShopTexts;
    };
    std::vector<TSent> Sent;
    std::string Reply;
    std::vector<std::pair<int, bool>> Fetched; // label number, with texts
    std::function<void()> OnFetch;             // runs inside the request

    void DownloadLabel(TQnPrintLabelComponent& Label, bool WithShopTexts) override
    {
        Sent.push_back({Label.Block().Bytes(false), WithShopTexts});
    }
    void RecvLabel(TMemoryStream& Stream, int LabelNo, bool WithShopTexts) override
    {
        Fetched.emplace_back(LabelNo, WithShopTexts);
        if (OnFetch)
            OnFetch();
        Stream.WriteBytes(Reply);
        Stream.SetPosition(0);
    }
};

class LabelDesignerFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        EnsureApplication();
        FPrompter = std::make_unique<TScriptedPrompter>();
        FPreviousFiles = SetFileDialogHandler([this](TFileDialogRequest& r) {
            FFileRequests.push_back(r);
            if (FFileAnswers.empty()) {
                ADD_FAILURE() << "a file dialog the test did not script";
                return false;
            }
            const std::string answer = FFileAnswers.front();
            FFileAnswers.erase(FFileAnswers.begin());
            r.FileName = answer;
            return !answer.empty();
        });
        FDesigner = std::make_unique<Tfrm_LabelDesigner>(nullptr, FRequests);
        FDesigner->Show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FDesigner.reset();
        SetFileDialogHandler(std::move(FPreviousFiles));
        EXPECT_EQ(FPrompter->Unused(), 0u) << "scripted answers left over";
        FPrompter.reset();
    }

    Tfrm_LabelDesigner& D() { return *FDesigner; }
    TQnPrintLabelComponent& L() { return *FDesigner->CurrentLabel(); }
    TQnLabelElement* E(int index) { return L().GetElement(index); }
    int ButtonOf(int index) { return D().ButtonIndexOf(E(index)); }
    int PanelHeight() { return D().LabelPanel()->Height(); }
    // The panel pixel of the millimetre point (x, y), y up from the bottom edge.
    TPoint PixelOf(int xmm, int ymm)
    {
        return {xmm * LabelDotsPerMM, PanelHeight() - (ymm + LabelMarginMM) * LabelDotsPerMM};
    }
    static TRect MMRect(const TQnLabelElement& e)
    {
        return Rect(e.XCoord(), e.YCoord(), e.XCoord() + e.XWidth(), e.YCoord() + e.YHeight());
    }
    // Puts element index on the label with its upper-left corner at mm (x, y)
    // and size w x h mm, as a drop and the editors would.
    TQnLabelElement* Place(int index, int x, int y, int w, int h)
    {
        TQnLabelElement* e = E(index);
        e->SetXWidth(static_cast<std::uint8_t>(w));
        e->SetYHeight(static_cast<std::uint8_t>(h));
        D().DropElement(ButtonOf(index), PixelOf(x, y));
        return e;
    }
    // A left-button event at a client point, with these shift keys held.
    static void SendMouse(TWinControl* c, QEvent::Type type, TPoint p, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers modifiers)
    {
        const TPoint o = c->ClientOffset();
        const QPointF at(p.X + o.X, p.Y + o.Y);
        QMouseEvent e(type, at, c->Handle()->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
        QCoreApplication::sendEvent(c->Handle(), &e);
    }
    // The next file dialog answers this name ("" cancels it).
    void AnswerFile(const std::string& name) { FFileAnswers.push_back(name); }
    std::string TempFile(const std::string& name) { return ::testing::TempDir() + name; }

    FakeLabelRequests FRequests;
    std::unique_ptr<TScriptedPrompter> FPrompter;
    std::unique_ptr<Tfrm_LabelDesigner> FDesigner;
    std::vector<std::string> FFileAnswers;
    std::vector<TFileDialogRequest> FFileRequests;
    TFileDialogHandler FPreviousFiles;
};

constexpr int PluNoIndex = 1;
constexpr int PluNameIndex = 8;
constexpr int BarCodeIndex = 11;
constexpr int ShopNameIndex = 12;
constexpr int Text1Index = 19;
