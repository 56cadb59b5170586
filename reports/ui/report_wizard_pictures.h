#pragma once
// The small pictures of the wizard's choices, drawn rather than stored:
// a list report, a master-detail report, a portrait and a landscape page.
#include <QtGui/QPixmap>

enum class TWizardPicture { wpList, wpMasterDetail, wpPortrait, wpLandscape };

QPixmap WizardPicture(TWizardPicture Picture);
