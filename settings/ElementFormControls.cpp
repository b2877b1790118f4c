/*
 * Connects a settings form to its engine through a map from object names to widgets. build() has
 * to run before anything else, because it fills that map, the lists and the pages and makes the
 * signal connections. A user's change then goes from the widget to the engine, whose command
 * signal is passed on as the form's own sendCmdS. In the other direction, the accessors in the
 * lower half read and write widgets by name, and a name that is not in the map is ignored or reads
 * as an empty value.
 */
#include "settings/ElementFormControls.h"

#include "iec/flicker/PowerTest.h"
#include "settings/Configure.h"
#include "settings/FieldGuard.h"
#include "settings/FormChildren.h"
#include "settings/FormPages.h"
#include "settings/FrmIntegrateT537Detail.h"
#include "settings/WhatsThisCommands.h"
#include "settings/WheelEventFilter.h"
#include "settings/engine/WiringPlan.h"
#include "toolkit/widgets/SwitchButton.h"
#include "toolkit/widgets/ToolBox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalMapper>
#include <QTableWidget>

#include <cmath>

namespace {
// With a bound of 3 the list is U1, U2, U3, I1, I2, I3, NONE: all voltages come before the
// currents.
QStringList elementSources(int bound)
{
    QStringList items;
    for (const char* quantity : {"U", "I"}) {
        for (int k = 1; k <= bound; ++k)
            items << QStringLiteral("%1%2").arg(QLatin1String(quantity)).arg(k);
    }
    return items << QStringLiteral("NONE");
}
}

// The engine receives a reference to this object, but the name map stays empty until build(), so
// no widget can be reached before then. Both dialogs are made without a parent and therefore
// belong to this object.
ElementFormControls::ElementFormControls(const ElementFormKind& kind)
    : engine(kind, *this)
    , configure(new Configure(nullptr))
    , powerTest(new PowerTest(nullptr))
    , m_kind(kind)
{
}

// These three have no Qt parent and are deleted here. The integration detail dialog is missing
// from the list because the form is its parent, and the combo box filters are held by unique_ptr.
ElementFormControls::~ElementFormControls()
{
    delete configure;
    delete powerTest;
    delete wheelFilter;
}

// Returns null both for an unknown name and for a widget of another type. Callers that test the
// result can thus serve forms that lack a control.
template <typename T>
T* ElementFormControls::find(const QString& name) const
{
    return qobject_cast<T*>(m_named.value(name));
}

void ElementFormControls::build(QWidget* form, QBoxLayout* layout, QWidget* designerToolBox)
{
    m_form = form;
    // The form's own controls first: the range dialog's names do not repeat them.
    for (QObject* object : FormChildren::allChildren(form)) {
        // The first object found under a name keeps it, and later ones with the same name are not
        // reachable through the map.
        if (!object->objectName().isEmpty() && !m_named.contains(object->objectName()))
            m_named.insert(object->objectName(), object);
    }
    // With the range dialog's widgets in the same map, its boxes can be read and set by name too,
    // for example E1A50 or E2V600. On a clash the form's own widget wins.
    for (QObject* object : FormChildren::allChildren(configure)) {
        if (!object->objectName().isEmpty() && !m_named.contains(object->objectName()))
            m_named.insert(object->objectName(), object);
    }

    // The lists are filled before connectCommands(). Adding the first item moves an empty combo
    // box from index -1 to 0, and for cmbRate and cmbSyv that change would otherwise reach the
    // engine as a setting made by the user.
    fillItems();
    wheelFilter = new WheelEventFilter;
    // Both of these boxes have to be in the form, while spinAVG below may be missing.
    QList<QDoubleSpinBox*> spins {find<QDoubleSpinBox>(QStringLiteral("spinF")), find<QDoubleSpinBox>(QStringLiteral("spinFL"))};
    for (QDoubleSpinBox* spin : spins) {
        spin->installEventFilter(wheelFilter);
        spin->setSingleStep(0.1);
        spin->setDecimals(1);
    }
    if (auto* count = find<QDoubleSpinBox>(QStringLiteral("spinAVG"))) {
        count->installEventFilter(wheelFilter);
        count->setSingleStep(1);
        // The count is a whole number although the widget is a double spin box.
        count->setDecimals(0);
        count->setEnabled(true);
    }

    QWidget* equip = find<QWidget>(QStringLiteral("gpEquip"));
    QWidget* scaling = find<QWidget>(QStringLiteral("groupBox_5"));
    QWidget* integrate = find<QWidget>(QStringLiteral("groupBox_Integ"));
    equip->setStyleSheet(QStringLiteral("Border:0;"));
    scaling->setStyleSheet(QStringLiteral("Border:0;"));
    integrate->setMinimumSize(300, 494);
    // metaObject() is virtual, so this is the class of the actual form. Titles are looked up under
    // that name, and renaming a form class loses its translations until the catalogue follows.
    const char* context = form->metaObject()->className();
    const auto title = [context](const char* text) { return QCoreApplication::translate(context, text); };
    // The catalogue's entries of the first page's title, in each form's context (the other titles
    // are the analyser's command words).
    static const char* const firstTitle[] = {QT_TRANSLATE_NOOP("frmsetA", "equip"),
                                             QT_TRANSLATE_NOOP("frmsetT537", "equip")};
    (void)firstTitle;
    pageBox = FormPages::build(form, layout, designerToolBox,
                               {{equip, title("equip"), true},
                                {find<QWidget>(QStringLiteral("groupBox_12")), title("RANGe"), true},
                                {scaling, title("SCALing"), true},
                                {find<QWidget>(QStringLiteral("groupBox_13")), title("WIRing/FILTer"), true},
                                {find<QWidget>(QStringLiteral("groupBox_14")), title("MEASure"), false},
                                {integrate, title("INTEGrate"), false}});

    installWheelFilters();
    connectCommands();
    for (const char* hidden : {"lcdK", "lcdM", "lcdV"})
        setVisible(QLatin1String(hidden), false);
    // The reset comes before setupIntegration(), which ends with a refresh of the integration
    // controls.
    engine.integration.resetIntegrationState();
    setupIntegration();
    // Set only after the lists are filled and the signals are connected.
    engine.ready = 1;
    find<QWidget>(QStringLiteral("cmbLineTp"))
        ->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item:disabled {    color: gray;}"));
    if (m_kind.isT537()) {
        qDebug() << "singleStep:" << spins.first()->singleStep();
        qDebug() << "decimals:" << spins.first()->decimals();
    }
}

void ElementFormControls::fillItems()
{
    // A combo box the form does not have is skipped, so one set of lists serves forms with
    // different controls.
    const auto fill = [this](const char* name, const QStringList& items) {
        if (auto* combo = find<QComboBox>(QLatin1String(name)))
            combo->addItems(items);
    };
    fill("cmbAvgM", {m_kind.averagingLinear, m_kind.averagingExponent});
    fill("cmbAvgC", {"8", "16", "32", "64"});
    fill("cmbRate", {"10ms", "20ms", "50ms", "100ms", "200ms", "500ms", "1s", "2s", "5s", "10s", "20s"});
    fill("cmbSyv", elementSources(m_kind.bound));
    // The spelling of the second entry depends on the form kind. text() returns entries exactly as
    // written here, so a changed spelling is also what a reader of the control gets.
    fill("cmbthdM", {"TOTal", m_kind.isT537() ? "FUNDAMENTAL" : "FUNDamental"});
    fill("cmbthdS", {"U1", "U2", "U3", "I1", "I2", "I3"});
    fill("cmbLineTp", WiringPlan::displayNames());
    fill("cmbIntMode", {"NORMAL", "CONTINUOUS", "RNORMAL", "RCONTINUOUS"});
    fill("cmbIntQMode", {"RMS", "MEAN", "DC", "RMEAN", "AC"});
    fill("cmbIntWpType", {"CHARGE", "SOLD"});
}

void ElementFormControls::installWheelFilters()
{
    // Only the form's combo boxes are covered, not those of the separate dialogs.
    // installEventFilter() does not take ownership, so m_comboFilters keeps the filters alive as
    // long as this object.
    for (QObject* combo : FormChildren::childrenOfClass(FormChildren::allChildren(m_form), "QComboBox")) {
        m_comboFilters.push_back(std::make_unique<WheelEventFilter>());
        combo->installEventFilter(m_comboFilters.back().get());
    }
}

void ElementFormControls::connectCommands()
{
    // The combo pointer may be null; the engine then gets an empty name along with the command.
    WhatsThisCommands::connectAll(m_form, [this](const QString& command, QObject* combo) {
        engine.sendControlCommand(command, combo ? combo->objectName() : QString());
    });

    // The mapper turns several widgets into one string key for the engine: a new choice in cmbRate
    // arrives as onMappedSetting("Rate"). It is a child of the form and goes away with it.
    auto* mapper = new QSignalMapper(m_form);
    for (const auto& [edit, key] : {std::pair {"VT1", "vTELEMent1"}, std::pair {"CT1", "cTELEMent1"},
                                    std::pair {"ST1", "sTELEMent1"}, std::pair {"ExT1", "exTELEMent1"}}) {
        auto* field = find<QLineEdit>(QLatin1String(edit));
        mapper->setMapping(field, QLatin1String(key));
        // The callback has no sender the mapper could look up, so the field is passed to map()
        // explicitly.
        FieldGuard::onEdited(field, m_form, [mapper, field] { mapper->map(field); });
    }
    for (const auto& [name, key] : {std::pair {"cmbRate", "Rate"}, std::pair {"cmbSyv", "SYNC"}}) {
        auto* combo = find<QComboBox>(QLatin1String(name));
        mapper->setMapping(combo, QLatin1String(key));
        // map() without an argument finds its key through sender(), so the combo box has to be
        // connected to the mapper directly and not through a lambda.
        QObject::connect(combo, &QComboBox::currentIndexChanged, mapper, qOverload<>(&QSignalMapper::map));
    }
    QObject::connect(mapper, &QSignalMapper::mappedString, m_form, [this](const QString& key) { engine.onMappedSetting(key); });
    QObject::connect(&engine, &ElementFormEngine::valueRefused, m_form, [this](const QString& message) {
        QMessageBox::warning(m_form, QObject::tr("Prompt"), message);
    });

    // The form is known here only as a QWidget, so its configsend slot and sendCmdS signal are
    // looked up by text at run time. A renamed or changed signature still compiles; Qt then prints
    // a warning and makes no connection.
    QObject::connect(configure, SIGNAL(sendCmdS(QString)), m_form, SLOT(configsend(QString)));
    QObject::connect(powerTest, SIGNAL(sendCmdS(QString)), m_form, SLOT(configsend(QString)));
    QObject::connect(&engine, SIGNAL(sendCmdS(QString)), m_form, SIGNAL(sendCmdS(QString)));
}

void ElementFormControls::setupIntegration()
{
    // Toggle buttons may be missing from a form, whereas the buttons given to onClick below have
    // to exist. The form is the context object in both, so the handlers are disconnected when it
    // is destroyed.
    const auto onToggle = [this](const QString& name, auto handler) {
        if (auto* button = find<QAbstractButton>(name))
            QObject::connect(button, &QAbstractButton::toggled, m_form, handler);
    };
    const auto onClick = [this](const char* name, auto handler) {
        QObject::connect(find<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, m_form, handler);
    };
    onToggle(QStringLiteral("switchIntIndependent"), [this](bool on) { engine.independentToggled(on); });
    onToggle(QStringLiteral("switchIntAcal"), [this](bool on) { engine.acalToggled(on); });
    // k is captured by value, so each handler keeps its own element number after the loop has
    // ended.
    for (int k = 1; k <= m_kind.bound; ++k)
        onToggle(QStringLiteral("chkIntElem%1").arg(k), [this, k](bool on) { engine.elementBoxToggled(k, on); });
    onClick("btnIntAllOn", [this] { engine.selectAllElements(true); });
    onClick("btnIntAllOff", [this] { engine.selectAllElements(false); });
    onClick("btnIntStart", [this] { engine.sendIntegrationAction(QStringLiteral("START")); });
    onClick("btnIntStop", [this] { engine.sendIntegrationAction(QStringLiteral("STOP")); });
    onClick("btnIntReset", [this] { engine.sendIntegrationAction(QStringLiteral("RESET")); });
    onClick("btnIntDetail", [this] { openIntegrationDetail(); });
    for (const char* edit : {"intTimerH", "intTimerM", "intTimerS"})
        FieldGuard::onEdited(find<QLineEdit>(QLatin1String(edit)), m_form, [this] { engine.onIntTimerEdited(); });
    // After the form's own element slots (connected by name): the element has changed by then.
    for (int k = 0; k <= m_kind.bound; ++k)
        onToggle(QStringLiteral("ch%1").arg(k), [this](bool) { engine.refreshIntegration(); });
    // Brings the controls in line with the engine once, before any button has been toggled.
    engine.refreshIntegration();
}

// ---- The form's dialogs and panel ----

void ElementFormControls::runConfigure()
{
    if (!configure)
        configure = new Configure(nullptr);
    // exec() returns after the dialog has closed. On OK the dialog emits its command before it
    // accepts, so the form's configsend has already run when configureAccepted() is called.
    if (configure->exec() == QDialog::Accepted)
        engine.configureAccepted();
}

void ElementFormControls::showPowerTest()
{
    // show() changes nothing for a window that is already open behind others; the next two calls
    // bring it to the front.
    powerTest->show();
    powerTest->raise();
    powerTest->activateWindow();
}

void ElementFormControls::openIntegrationDetail()
{
    // Made on first use and kept for later openings, with the form as its owner. Its fields are
    // loaded from the engine again each time.
    if (!intDetail)
        intDetail = new FrmIntegrateT537Detail(m_form);
    const ElementIntegration& in = engine.integration;
    // The count is read once and used for both loops, so the rows read back are the same elements
    // that were shown.
    const int n = engine.usedElementCount();
    intDetail->setElementCount(n);
    for (int k = 1; k <= n; ++k) {
        const ElementIntegration::Row row = in.row(k);
        intDetail->setTimer(k, row.hours, row.minutes, row.seconds);
        intDetail->setRtStart(k, row.start.year, row.start.month, row.start.day, row.start.hour, row.start.minute,
                              row.start.second);
        intDetail->setRtEnd(k, row.end.year, row.end.month, row.end.day, row.end.hour, row.end.minute, row.end.second);
    }
    // The dialog opens in unified mode when the rows of the n elements are equal.
    intDetail->setUnified(in.detailRowsEqual(n));
    // Cancelling leaves the engine's rows as they were, since the edits exist only in the dialog
    // up to here.
    if (intDetail->exec() != QDialog::Accepted)
        return;
    // Elements count from 1 but the list from 0: with n = 3, entry 0 holds element 1 and entry 2
    // holds element 3.
    QList<ElementIntegration::Row> rows;
    for (int k = 1; k <= n; ++k) {
        ElementIntegration::Row row;
        intDetail->timer(k, &row.hours, &row.minutes, &row.seconds);
        intDetail->rtStart(k, &row.start);
        intDetail->rtEnd(k, &row.end);
        rows << row;
    }
    engine.applyIntegrationDetail(rows, intDetail->isUnified());
}

// ---- FormControls ----

bool ElementFormControls::checked(const QString& name) const
{
    const auto* button = find<QAbstractButton>(name);
    // A missing button reads as not checked.
    return button && button->isChecked();
}

void ElementFormControls::setChecked(const QString& name, bool on)
{
    if (auto* button = find<QAbstractButton>(name))
        button->setChecked(on);
}

void ElementFormControls::setCheckedSilently(const QString& name, bool on)
{
    // SwitchButton is tried first because it has a silent setter of its own. For other buttons the
    // signals are blocked until the end of the branch, so toggled() does not call back into the
    // engine.
    if (auto* switchButton = find<SwitchButton>(name)) {
        switchButton->setCheckedSilently(on);
    } else if (auto* button = find<QAbstractButton>(name)) {
        const QSignalBlocker blocker(button);
        button->setChecked(on);
    }
}

QString ElementFormControls::text(const QString& name) const
{
    QObject* object = m_named.value(name);
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(object))
        return spin->text();
    return QString();
}

// Signals go out as usual. A combo box that is not editable only switches to an entry it already
// has and ignores other texts. Spin boxes are not handled here but by setValue().
void ElementFormControls::setText(const QString& name, const QString& text)
{
    QObject* object = m_named.value(name);
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(object))
        combo->setCurrentText(text);
}

void ElementFormControls::setTextSilently(const QString& name, const QString& text)
{
    // QSignalBlocker accepts a null pointer, so an unknown name does no harm. The blocker has to
    // stay alive across setText() and restores the earlier state on return.
    const QSignalBlocker blocker(m_named.value(name));
    setText(name, text);
}

double ElementFormControls::value(const QString& name) const
{
    QObject* object = m_named.value(name);
    if (auto* slider = qobject_cast<QAbstractSlider*>(object))
        return slider->value();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(object))
        return spin->value();
    // A missing control cannot be told apart from one that stands at 0.
    return 0;
}

void ElementFormControls::setValue(const QString& name, double value)
{
    QObject* object = m_named.value(name);
    // Sliders hold integers, so the value is rounded: 2.5 becomes 3, where a plain cast would cut
    // it to 2.
    if (auto* slider = qobject_cast<QAbstractSlider*>(object))
        slider->setValue(int(std::lround(value)));
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(object))
        spin->setValue(value);
}

void ElementFormControls::display(const QString& name, const QString& text)
{
    if (auto* lcd = find<QLCDNumber>(name))
        lcd->display(text);
}

void ElementFormControls::setEnabled(const QString& name, bool on)
{
    if (auto* widget = find<QWidget>(name))
        widget->setEnabled(on);
}

void ElementFormControls::setVisible(const QString& name, bool on)
{
    if (auto* widget = find<QWidget>(name))
        widget->setVisible(on);
}

void ElementFormControls::setToolTip(const QString& name, const QString& tip)
{
    if (auto* widget = find<QWidget>(name))
        widget->setToolTip(tip);
}

void ElementFormControls::replaceItems(const QString& name, int removals, const QStringList& items)
{
    auto* combo = find<QComboBox>(name);
    if (!combo)
        return;
    // Index 0 is removed repeatedly because the rest moves up each time: two removals from A, B, C
    // leave C, and the new items follow it. Signals are not blocked, so a changed selection is
    // reported.
    for (int i = 0; i < removals; ++i)
        combo->removeItem(0);
    combo->addItems(items);
}

// A disabled item's flags are cleared in the combo box's item model: it can be neither chosen nor
// selected, and the form's style sheet greys it.
void ElementFormControls::setItemEnabled(const QString& name, int index, bool on)
{
    // Qt::UserRole - 1 is the role under which the combo box's standard item model stores an
    // item's flags. Writing both flags again makes the entry selectable.
    if (auto* combo = find<QComboBox>(name))
        combo->setItemData(index, on ? int(Qt::ItemIsEnabled | Qt::ItemIsSelectable) : 0, Qt::UserRole - 1);
}

bool ElementFormControls::hasItem(const QString& name, const QString& text) const
{
    const auto* combo = find<QComboBox>(name);
    // The comparison covers the whole text and its case, so "normal" does not find "NORMAL".
    return combo && combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void ElementFormControls::addItem(const QString& name, const QString& text)
{
    if (auto* combo = find<QComboBox>(name))
        combo->addItem(text);
}

// The results table belongs to the power test dialog, not to the form, so it is looked up there
// and not in the name map.
void ElementFormControls::insertResultRow(const QStringList& cells)
{
    auto* table = powerTest->findChild<QTableWidget*>(QStringLiteral("DataLog"));
    if (!table)
        return;
    // New rows go in at the top, which keeps the latest result first.
    table->insertRow(0);
    // Stops at the shorter of the two lengths: with 5 cells and 4 columns the fifth is dropped,
    // and with 3 cells the last column stays empty. The table takes ownership of the items.
    for (int column = 0; column < cells.size() && column < table->columnCount(); ++column)
        table->setItem(0, column, new QTableWidgetItem(cells.at(column)));
}
