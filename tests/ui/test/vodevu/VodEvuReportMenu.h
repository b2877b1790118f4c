#pragma once

#include <QString>

class VodEvu;

// The fault recorder's report menu as the tests use it: an entry triggered by its text, and the
// save dialog that follows answered with a file name typed as the user does.
namespace VodEvuReportMenu {

// Answers the next modal file dialog (open or save) with fileName.
void answerFileDialog(const QString& fileName);
// Triggers the "report" button's menu entry with that text; false when there is none.
bool trigger(VodEvu& page, const QString& entry);

}
