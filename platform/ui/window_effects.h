#pragma once
// A top window's opacity (the platform's layered windows): 255 opaque,
// less lets what lies beneath show through.
class TForm;

void SetWindowOpacity(TForm& Form, int Alpha);
int WindowOpacity(TForm& Form);
