#include "platform/ui/message_box_prompter.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rtl/exception.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_bridge.h"

namespace {
QString Title() { return Application ? ToQString(Application->Title()) : QString(); }

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

// A value given as text for a number: converted, or the conversion error
// before anything is shown.
template <class T>
T NumberOf(const TInputValue& value, T fallback) {
    if (const auto* v = std::get_if<int>(&value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<double>(&value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<std::string>(&value); v && !v->empty()) {
        bool ok = false;
        const QString text = ToQString(*v).trimmed();
        const T n = std::is_same_v<T, int> ? static_cast<T>(text.toInt(&ok)) : static_cast<T>(text.toDouble(&ok));
        if (!ok) throw EConvertError("'" + *v + "' is not a valid number");
        return n;
    }
    return fallback;
}
}  // namespace

int TMessageBoxPrompter::AskMessage(const TMessageRequest& Request) {
    QMessageBox box(IconOf(Request.DlgType), Title(), ToQString(Request.Msg));
    struct Choice {
        TMsgDlgBtn button;
        const char* caption;
        int result;
    };
    static const Choice choices[] = {
        {mbYes, "是(&Y)", mrYes}, {mbNo, "否(&N)", mrNo}, {mbOK, "确定(&O)", mrOk}, {mbCancel, "取消(&C)", mrCancel}};
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const Choice& c : choices) {
        if (!Request.Buttons.Contains(c.button)) continue;
        made.emplace_back(box.addButton(QString::fromUtf8(c.caption), QMessageBox::AcceptRole), c.result);
    }
    const auto focus = static_cast<std::size_t>(Request.DefaultButton > 1 ? Request.DefaultButton - 1 : 0);
    if (focus < made.size()) box.setDefaultButton(static_cast<QPushButton*>(made[focus].first));
    bool timedOut = false;
    if (Request.Seconds > 0)
        QTimer::singleShot(Request.Seconds * 1000, &box, [&] { timedOut = true; box.done(0); });
    box.exec();
    if (timedOut) return mrOk;
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button) return result;
    return mrCancel;
}

void TMessageBoxPrompter::ShowError(const std::string& Msg) {
    QMessageBox box(QMessageBox::Critical, Title(), ToQString(Msg));
    box.addButton(QString::fromUtf8("确定(&O)"), QMessageBox::AcceptRole);
    box.exec();
}

bool TMessageBoxPrompter::AskInput(const TInputRequest& Request, TInputValue& Value) {
    bool ok = false;
    const QString prompt = ToQString(Request.Prompt);
    switch (Request.DataType) {
    case idText: {
        const auto* text = std::get_if<std::string>(&Value);
        const QString got = QInputDialog::getText(nullptr, Title(), prompt,
                                                  Request.PasswordChar ? QLineEdit::Password : QLineEdit::Normal,
                                                  text ? ToQString(*text) : QString(), &ok);
        if (ok) Value = FromQString(got);
        return ok;
    }
    case idInteger: {
        const int got = QInputDialog::getInt(nullptr, Title(), prompt, NumberOf<int>(Value, 0),
                                             std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1, &ok);
        if (ok) Value = got;
        return ok;
    }
    case idDecimal: {
        const double got = QInputDialog::getDouble(nullptr, Title(), prompt, NumberOf<double>(Value, 0.0),
                                                   -1e15, 1e15, Request.Precision, &ok);
        if (ok) Value = got;
        return ok;
    }
    default:
        throw Exception("A date input needs the control library's input dialog");
    }
}
