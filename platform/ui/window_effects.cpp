#include "platform/ui/window_effects.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/ui/forms.h"

void SetWindowOpacity(TForm& Form, int Alpha) { Form.Handle()->setWindowOpacity(std::clamp(Alpha, 0, 255) / 255.0); }

int WindowOpacity(TForm& Form) { return static_cast<int>(std::lround(Form.Handle()->windowOpacity() * 255)); }
