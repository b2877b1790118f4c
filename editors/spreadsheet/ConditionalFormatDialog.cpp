/*
 * Lets the user fill in one conditional format and hands it back as a new record. The constructor
 * copies the given format into m_format, the colour buttons change that copy while the dialog is
 * open, and result() lays the text fields and check boxes over it. The caller's record is never
 * touched, so a cancelled dialog has no effect as long as result() is read only after acceptance.
 * m_editing selects the layout and also tells result() whether the bold and italic boxes exist.
 */
#include "editors/spreadsheet/ConditionalFormatDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ConditionalFormatDialog::ConditionalFormatDialog(const ConditionalFormat& format, bool editing, QWidget* parent)
    : QDialog(parent)
    , m_format(format)
    , m_editing(editing)
{
    setWindowTitle(editing ? tr("Edit conditional format") : tr("Conditional format"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(editing ? tr("Condition expression:") : tr("Condition expression (e.g. B5<0):"), this));
    m_condition = new QLineEdit(this);
    m_condition->setObjectName(QStringLiteral("conditionEdit"));
    // Only edit mode loads the stored condition; when adding, the example is a placeholder, so an
    // untouched field still yields an empty condition.
    if (editing)
        m_condition->setText(format.condition);
    else
        m_condition->setPlaceholderText(QStringLiteral("B5<0"));
    layout->addWidget(m_condition);

    m_replace = new QCheckBox(tr("Replace cell content"), this);
    m_replace->setObjectName(QStringLiteral("replaceCheck"));
    m_replace->setChecked(editing && format.replaceContent);
    layout->addWidget(m_replace);
    layout->addWidget(new QLabel(tr("Replace with:"), this));
    m_replaceText = new QLineEdit(this);
    m_replaceText->setObjectName(QStringLiteral("replaceEdit"));
    if (editing)
        m_replaceText->setText(format.replaceText);
    else
        m_replaceText->setPlaceholderText(tr("e.g. Fail"));
    // toggled is emitted only on a change after the connection below, so the starting state has to
    // be set by hand.
    m_replaceText->setEnabled(m_replace->isChecked());
    layout->addWidget(m_replaceText);
    connect(m_replace, &QCheckBox::toggled, m_replaceText, &QWidget::setEnabled);

    auto* fontColour = new QPushButton(editing ? tr("Font color") : tr("Select font color"), this);
    fontColour->setObjectName(QStringLiteral("fontColorButton"));
    auto* backgroundColour = new QPushButton(editing ? tr("Background color") : tr("Select background color"), this);
    backgroundColour->setObjectName(QStringLiteral("backgroundColorButton"));
    connect(fontColour, &QPushButton::clicked, this, [this] { chooseColour(&m_format.fontColor, tr("Select font color")); });
    connect(backgroundColour, &QPushButton::clicked, this,
            [this] { chooseColour(&m_format.bgColor, tr("Select background color")); });
    // The bold and italic boxes are created in this branch alone; when adding, m_bold and m_italic
    // stay null.
    if (editing) {
        auto* row = new QHBoxLayout;
        row->addWidget(fontColour);
        row->addWidget(backgroundColour);
        m_bold = new QCheckBox(tr("Bold"), this);
        m_bold->setObjectName(QStringLiteral("boldCheck"));
        m_bold->setChecked(format.bold);
        m_italic = new QCheckBox(tr("Italic"), this);
        m_italic->setObjectName(QStringLiteral("italicCheck"));
        m_italic->setChecked(format.italic);
        row->addWidget(m_bold);
        row->addWidget(m_italic);
        layout->addLayout(row);
    } else {
        layout->addWidget(new QLabel(tr("Format settings:"), this));
        layout->addWidget(fontColour);
        layout->addWidget(backgroundColour);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ConditionalFormatDialog::chooseColour(QColor* colour, const QString& title)
{
    // A cancelled colour dialog returns an invalid QColor, and the previous colour is then kept.
    const QColor chosen = QColorDialog::getColor(*colour, this, title);
    if (chosen.isValid())
        *colour = chosen;
}

ConditionalFormat ConditionalFormatDialog::result() const
{
    // The copy carries the colours, which have no widget of their own to read.
    ConditionalFormat f = m_format;
    f.condition = m_condition->text();
    f.replaceContent = m_replace->isChecked();
    f.replaceText = m_replaceText->text();
    if (m_editing) {
        f.bold = m_bold->isChecked();
        f.italic = m_italic->isChecked();
    } else {
        f.bold = false;
        f.italic = false;
    }
    return f;
}
