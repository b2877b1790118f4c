#include "settings/FieldGuard.h"

#include "settings/engine/CommandText.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

void FieldGuard::guard(QLineEdit* edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(CommandText::safeValuePattern()), edit));
}
