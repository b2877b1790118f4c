/*
 * Holds one process-wide factory, created on first use, even by a static initialiser.
 */
#include "app/services/ExportOptionsDialog.h"

std::function<QDialog*(QWidget* parent)>& exportOptionsDialogFactory()
{
    static std::function<QDialog*(QWidget*)> factory;
    return factory;
}
