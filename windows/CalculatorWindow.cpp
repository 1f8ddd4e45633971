#include "windows/CalculatorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>

#include "platform/ButtonFace.h"
#include "platform/MessageBoxes.h"
#include "resources/Icons.h"
#include "resources/PictureVariants.h"
#include "windows/AccessibleNames.h"
#include "windows/TextStyles.h"

namespace ohmira::windows {
namespace {

// The content reaches the group frame's right and bottom edges.
const QRect kGroupGeometry(16, 24, 433, 345);
const QSize kContentSize(kGroupGeometry.right() + 1, kGroupGeometry.bottom() + 1);
constexpr int kFieldHeight = 32;

// A fixed-size page in a scroll area: controls never move or stretch, and a
// client area smaller than the page shows scroll bars.
QWidget* MakeScrolledPage(QMdiSubWindow& window) {
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(false);
    auto* page = new QWidget;
    page->setFixedSize(kContentSize);
    page->setAutoFillBackground(true);
    scroller->setWidget(page);
    window.setWidget(scroller);
    return page;
}

// The group frame of the desktop the program was made for: an etched line
// with the caption on its top edge and no fill of its own, so the window's
// colour shows through it and the opaque unit labels blend in. Only the frame
// takes this style; its controls keep the application's.
QStyle& EtchedGroupFrameStyle() {
    static QStyle* const style = [] {
        QStyle* made = QStyleFactory::create(QStringLiteral("Windows"));
        made->setParent(qApp);
        return made;
    }();
    return *style;
}

EntryField* FieldAt(FieldList fields, Field field) {
    const auto index = static_cast<std::size_t>(field);
    Q_ASSERT(index < fields.size());
    return fields[index];
}

}  // namespace

CalculatorWindow::CalculatorWindow(const QString& caption, const QString& groupTitle) {
    setWindowTitle(caption);
    setWindowIcon(resources::LeafIcon());
    platform::PaintInButtonFace(*this);
    QWidget* page = MakeScrolledPage(*this);
    GroupBox1 = new QGroupBox(groupTitle, page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(kGroupGeometry);
    GroupBox1->setStyle(&EtchedGroupFrameStyle());
    ApplyTextStyle(*GroupBox1, TextStyle::Title);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { RememberFocus(now); });
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            &CalculatorWindow::ReturnFocusOnActivation);
    TidySystemMenu();
}

CalculatorWindow::~CalculatorWindow() {
    // QWidget's destructor deletes the controls and so moves the focus; this
    // part of the window is gone by then and must no longer hear of it.
    disconnect(qApp, nullptr, this, nullptr);
}

// The system menu offers what a document window's menu offers on the desktop
// the program was made for: no "stay on top", and Ctrl+F4 as the close key
// from any control of the window, fields included. Qt's own close key on X11,
// Ctrl+W, is dropped, so that one key closes the window whatever has the focus.
void CalculatorWindow::TidySystemMenu() {
    QMenu* menu = systemMenu();
    if (!menu) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (action->isCheckable()) {  // the only checkable entry: stay on top
            menu->removeAction(action);
        }
    }
    if (menu->actions().isEmpty()) {
        return;
    }
    QAction* close = menu->actions().constLast();  // Qt puts Close last
    close->setShortcut(kCloseKey);
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(close);  // active while the menu is closed too
}

void CalculatorWindow::FormClose() {
    setAttribute(Qt::WA_DeleteOnClose);  // destroyed once the close has been handled
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QMdiSubWindow::closeEvent(event);
}

// Tab and Shift+Tab wrap through the window itself, which passes the focus
// on to its first or last control. QMdiSubWindow would do that too, but it
// keeps the reason and replays it at every later activation, moving the
// focus one control on from where the user left it; so the window passes the
// focus on here and forgets why it came.
void CalculatorWindow::focusInEvent(QFocusEvent* event) {
    QFocusEvent forgotten(event->type(), Qt::OtherFocusReason);
    QMdiSubWindow::focusInEvent(&forgotten);
    if (event->reason() == Qt::TabFocusReason) {
        focusNextChild();
    } else if (event->reason() == Qt::BacktabFocusReason) {
        focusPreviousChild();
    }
}

PictureArea* CalculatorWindow::AddPicture(const QRect& geometry, const char* picturePath,
                                          PictureFit fit) {
    auto* picture = new PictureArea(GroupBox1, QPixmap(resources::PictureFile(picturePath)), fit);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(geometry);
    return picture;
}

QLabel* CalculatorWindow::AddUnitLabel(const char* name, QPoint corner, const QString& text) {
    auto* label = new QLabel(text, GroupBox1);
    label->setObjectName(QString::fromLatin1(name));
    ApplyTextStyle(*label, TextStyle::Unit);
    label->setAutoFillBackground(true);
    label->move(corner);
    label->adjustSize();
    return label;
}

Marker* CalculatorWindow::AddMarker(const char* name, QPoint corner, const QColor& colour) {
    auto* marker = new Marker(GroupBox1, corner, colour);
    marker->setObjectName(QString::fromLatin1(name));
    return marker;
}

CommandButton* CalculatorWindow::MakeButton(const char* name, const QRect& geometry,
                                            const QString& caption) {
    auto* button = new CommandButton(caption, GroupBox1);
    button->setObjectName(QString::fromLatin1(name));
    ApplyTextStyle(*button, TextStyle::Button);
    button->setGeometry(geometry);
    return button;
}

EntryField* CalculatorWindow::MakeField(const char* name, QPoint corner, int width) {
    auto* field = new EntryField(GroupBox1);
    field->setObjectName(QString::fromLatin1(name));
    ApplyTextStyle(*field, TextStyle::Field);
    field->setGeometry(QRect(corner, QSize(width, kFieldHeight)));
    return field;
}

void CalculatorWindow::SetTabOrder(std::initializer_list<QWidget*> stops) {
    QWidget* previous = nullptr;
    for (QWidget* stop : stops) {
        if (previous) {
            QWidget::setTabOrder(previous, stop);
        }
        previous = stop;
    }
}

void CalculatorWindow::Present(QMdiArea* frame, QWidget* firstTabStop) {
    frame->addSubWindow(this);
    showMaximized();
    firstTabStop->setFocus(Qt::OtherFocusReason);
    lastFocus_ = firstTabStop;
}

// QMdiArea hides a maximised window while another one opens, and Qt then
// passes the focus along the hidden window's chain; such moves are not the
// user's and are not remembered.
void CalculatorWindow::RememberFocus(QWidget* now) {
    if (now && isAncestorOf(now) && isVisible()) {
        lastFocus_ = now;
    }
}

// Activation, and the maximising that comes with it, may leave the focus
// anywhere in the window; it belongs where the user left it.
void CalculatorWindow::ReturnFocusOnActivation(Qt::WindowStates, Qt::WindowStates now) {
    const bool inUse =
        now.testFlag(Qt::WindowActive) && mdiArea() && mdiArea()->activeSubWindow() == this;
    if (inUse && lastFocus_ && QApplication::focusWidget() != lastFocus_) {
        lastFocus_->setFocus(Qt::OtherFocusReason);
    }
}

void CalculatorWindow::ResetControls(FieldList fields, std::span<const std::string> texts,
                                     MarkerList markers, std::span<const std::string> markerTexts,
                                     Field focus) {
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
        fields[i]->setText(QString::fromStdString(texts[i]));
    }
    for (std::size_t i = 0; i < markers.size() && i < markerTexts.size(); ++i) {
        markers[i]->SetText(QString::fromStdString(markerTexts[i]));
    }
    FieldAt(fields, focus)->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ApplyOutcome(const SolveOutcome& outcome, FieldList fields,
                                    MarkerList markers) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        ShowRefusal(*refusal, fields);
    } else {
        ShowSolution(std::get<Solution>(outcome), fields, markers);
    }
}

void CalculatorWindow::ShowRefusal(const Refusal& refusal, FieldList fields) {
    platform::ShowRefusalBox(QString::fromStdString(refusal.message));
    FieldAt(fields, refusal.focus)->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ShowSolution(const Solution& solution, FieldList fields,
                                    MarkerList markers) {
    Q_ASSERT(solution.markers.size() == markers.size());
    EntryField* target = FieldAt(fields, solution.target);
    target->setText(QString::fromStdString(solution.text));
    AnnounceValue(*target, target->text());
    for (std::size_t i = 0; i < markers.size() && i < solution.markers.size(); ++i) {
        markers[i]->SetText(QString::fromStdString(solution.markers[i]));
    }
}

}  // namespace ohmira::windows
