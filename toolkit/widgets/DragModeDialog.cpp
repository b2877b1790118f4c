/*
 * Shows three radio buttons for placing a dragged node and records the choice. The buttons carry
 * the ids 1 to 3 in a button group, and buttonOkClick() turns the checked id into a Mode before it
 * closes the dialog. A caller reads mode() afterwards, and should do so only when the dialog was
 * accepted.
 */
#include "toolkit/widgets/DragModeDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

DragModeDialog::DragModeDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Drag settings"));
    setFixedSize(380, 210);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);

    m_icon = new QLabel(this);
    m_text = new QLabel(tr("Choose the drag behavior:"), this);
    m_text->setStyleSheet(QStringLiteral("color:blue"));
    QFont font = m_text->font();
    font.setWeight(QFont::Bold);
    font.setPointSize(11);
    m_text->setFont(font);
    grid->addWidget(m_icon, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 3);

    m_group = new QButtonGroup(this);
    const QStringList choices{tr("Child node: append to the target's children"),
                              tr("Sibling node: insert above the target"),
                              tr("Sibling node: insert below the target")};
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices.at(i), this);
        // Ids start at 1 because QButtonGroup uses -1 for "none checked" and assigns negative ids
        // by itself. The id also serves as the grid row, below the heading in row 0.
        m_group->addButton(radio, i + 1);
        grid->addWidget(radio, i + 1, 0, 1, 4);
    }
    // One choice is checked from the start, so OK has a valid id to read.
    m_group->button(1)->setChecked(true);

    auto* spacer = new QLabel(this);
    spacer->setFixedSize(20, 10);
    grid->addWidget(spacer, 4, 0);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::YesRole);
    ok->setDefault(true);
    grid->addWidget(buttons, 5, 0, 1, 4);

    connect(ok, &QPushButton::clicked, this, &DragModeDialog::buttonOkClick);
    connect(cancel, &QPushButton::clicked, this, &DragModeDialog::buttonCancelClick);
}

void DragModeDialog::setIcon(const QPixmap& pixmap)
{
    m_icon->setPixmap(pixmap);
}

void DragModeDialog::setNodeNames(const QString& dragNode, const QString& targetNode)
{
    m_text->setText(tr("Drag node: %1, target node: %2. Choose the operation:").arg(dragNode, targetNode));
}

QString DragModeDialog::text() const
{
    return m_text->text();
}

void DragModeDialog::buttonOkClick()
{
    // Each id is one above its Mode value: the second button has id 2 and gives SiblingAbove,
    // which is 1. The order of the choices in the constructor has to match this.
    switch (m_group->checkedId()) {
    case 2: m_mode = SiblingAbove; break;
    case 3: m_mode = SiblingBelow; break;
    default: m_mode = Child; break;
    }
    accept();
}

void DragModeDialog::buttonCancelClick()
{
    // Leaves m_mode as it was, and closing a visible QDialog rejects it, so exec() tells this case
    // from OK.
    close();
}
