/*
 * Builds a fixed-size dialog of labels, a memo, a close button and a picture, and opens links from
 * it. The constructor fills labelRows_ first, then creates the controls name by name; a label's
 * text, font, colour and link behaviour all come from its row. A link label's signals reach slots
 * named after that label, and these pass the label to shared helpers, which find its row again by
 * comparing addresses. The rows must therefore stay unchanged once the controls exist.
 */
#include "about/About.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <optional>

#include "about/Contacts.h"
#include "about/LinkLabel.h"
#include "about/PictureBox.h"
#include "about/ToolTipTiming.h"
#include "platform/ButtonFace.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/JpegImage.h"
#include "platform/Placement.h"
#include "platform/ShellOpen.h"
#include "resources/PictureVariants.h"
#include "resources/ResourcePaths.h"

// Neither the constructor nor the destructor touches this pointer, so it follows the dialog's life
// only if the code that creates the dialog sets and clears it.
TF_About* F_About = nullptr;

namespace {

using namespace ohmira::contacts;
using ohmira::about::LinkLabel;
using ohmira::platform::OpenLink;
using ohmira::platform::PixelFont;
using ohmira::platform::RunCommand;

using namespace ohmira::platform::families;

// The controls in declared order, which is their stacking order: the later
// ones lie above the earlier ones.
constexpr std::string_view kDeclaredOrder[] = {"label1",  "Label2", "Label3", "Label4",
                                               "Label5",  "Label6", "Label7", "Memo1",
                                               "BitBtn1", "Label8", "Label9", "Image1"};

// The colour a link label takes when the pointer leaves it.
const QColor kContactLeft = Qt::black;
// The same blue that Label3 and Label9 are built with, so the pointer leaving brings back their
// first colour.
const QColor kAffiliateLeft = Qt::blue;

// The site label is Chinese; it reaches the desktop as percent-encoded UTF-8,
// since there is no 8-bit code page here to hand it over unencoded.
QString MessengerChatLink(const QString& number, const QString& siteLabel) {
    // The parts are joined as they stand, so a label holding & or # would break up the query.
    return QStringLiteral("tencent://message/?uin=") + number + QStringLiteral("&Site=") +
           siteLabel + QStringLiteral("&Menu=no");
}

// "欧米拉" becomes "欧 米 拉".
QString Spaced(const QString& text) {
    // Splits by UTF-16 unit, so a character outside the basic plane would be torn in two. Blanks
    // go between characters only: the seven of kAffiliateName become thirteen, and an empty text
    // stays empty.
    QStringList characters;
    for (const QChar character : text) characters << QString(character);
    return characters.join(QLatin1Char(' '));
}

QString ProfileText() {
    // The empty string in the list makes the blank line under the heading: heading, blank and 13
    // profile lines give 15 lines in the memo.
    const QString heading = QStringLiteral("==============公 司 简 介==============");
    return (QStringList{heading, QString()} + kCompanyProfile).join(QLatin1Char('\n'));
}

}  // namespace

// What a link label does: the pointer entering shows it hovered, leaving
// shows it resting in its colour, a click opens its link. The handlers the
// label's events reach are named by the label and the event.
struct TF_About::Link {
    using Handler = void (TF_About::*)();

    // Names the dialog's field rather than a label, because the rows are made before any label
    // exists. WireLink fills the field through it and LinkOf reads it back.
    LinkLabel* TF_About::*label;
    QColor colourOnLeaving;
    QString target;
    QString toolTip = {};  // none where empty
    Handler onEnter;
    Handler onLeave;
    Handler onClick;
};

// A label of the dialog, sized to its text.
struct TF_About::LabelRow {
    // Must equal an entry of kDeclaredOrder, case included ("label1" but "Label2"); otherwise the
    // row is never built.
    const char* name;
    QPoint place;
    QString text;
    QFont font;
    QColor colour;
    std::optional<Link> link = std::nullopt;
};

// A new link label needs a row here, an entry in kDeclaredOrder, a field, three slots and a place
// in the tab order. The order of the rows does not affect stacking, which follows kDeclaredOrder.
std::vector<TF_About::LabelRow> TF_About::LabelRows() const {
    // AddLabel compares row colours with this same palette entry to tell themed labels from blue
    // ones, so the palette must not change between the two.
    const QColor windowText = palette().color(QPalette::WindowText);
    const QFont contactFont = PixelFont(kTimesNewRoman, 13);
    const QFont numberFont = PixelFont(kMsSansSerif, 16, true);
    return {
        {.name = "label1",
         .place = {144, 236},
         .text = QStringLiteral("E-Mail:    ") + kMakerEmail,
         .font = contactFont,
         .colour = windowText,
         .link = Link{.label = &TF_About::label1,
                      .colourOnLeaving = kContactLeft,
                      .target = QStringLiteral("mailto:") + kMakerEmail,
                      .toolTip = QStringLiteral("发送电子邮件给我们。"),
                      .onEnter = &TF_About::label1MouseEnter,
                      .onLeave = &TF_About::label1MouseLeave,
                      .onClick = &TF_About::label1Click}},
        {.name = "Label2",
         .place = {144, 252},
         .text = QStringLiteral("Website:") + kMakerWebsite,
         .font = contactFont,
         .colour = windowText,
         .link = Link{.label = &TF_About::Label2,
                      .colourOnLeaving = kContactLeft,
                      .target = kMakerWebsite,
                      .toolTip = QStringLiteral("技术支持网站。"),
                      .onEnter = &TF_About::Label2MouseEnter,
                      .onLeave = &TF_About::Label2MouseLeave,
                      .onClick = &TF_About::Label2Click}},
        {.name = "Label3",
         .place = {50, 16},
         .text = Spaced(kAffiliateName),
         .font = PixelFont(kHeiti, 35, true, false, true),
         .colour = Qt::blue,
         .link = Link{.label = &TF_About::Label3,
                      .colourOnLeaving = kAffiliateLeft,
                      .target = kAffiliateTrainingPage,
                      .onEnter = &TF_About::Label3MouseEnter,
                      .onLeave = &TF_About::Label3MouseLeave,
                      .onClick = &TF_About::Label3Click}},
        {.name = "Label4",
         .place = {28, 203},
         .text = QStringLiteral("技术支持：") + kSupportPerson,
         .font = PixelFont(kSongti, 13),
         .colour = windowText},
        {.name = "Label5",
         .place = {23, 216},
         .text = QStringLiteral("QQ:") + kMakerMessenger,
         .font = PixelFont(kTimesNewRoman, 16),
         .colour = windowText,
         .link = Link{.label = &TF_About::Label5,
                      .colourOnLeaving = kContactLeft,
                      .target = MessengerChatLink(kMakerMessenger, kMakerName),
                      .onEnter = &TF_About::Label5MouseEnter,
                      .onLeave = &TF_About::Label5MouseLeave,
                      .onClick = &TF_About::Label5Click}},
        {.name = "Label6",
         .place = {16, 236},
         .text = QStringLiteral("Mobile: ") + kMakerMobile,
         .font = contactFont,
         .colour = windowText},
        {.name = "Label7",
         .place = {16, 252},
         .text = QStringLiteral("TEL : ") + kMakerTelephone,
         .font = contactFont,
         .colour = windowText},
        {.name = "Label8",
         .place = {29, 56},
         .text = QStringLiteral("Tel：") + kAffiliateTelephone + QLatin1Char(' '),
         .font = numberFont,
         .colour = Qt::blue},
        {.name = "Label9",
         .place = {245, 56},
         .text = QStringLiteral("QQ：") + kAffiliateMessenger + QLatin1Char(' '),
         .font = numberFont,
         .colour = Qt::blue,
         .link = Link{.label = &TF_About::Label9,
                      .colourOnLeaving = kAffiliateLeft,
                      .target = MessengerChatLink(kAffiliateMessenger, kAffiliateName),
                      .onEnter = &TF_About::Label9MouseEnter,
                      .onLeave = &TF_About::Label9MouseLeave,
                      .onClick = &TF_About::Label9Click}},
    };
}

// CustomizeWindowHint switches off the default window decorations, so the title bar and close
// button have to be asked for by name.
TF_About::TF_About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("关于我们"));
    setFixedSize(410, 278);
    setFont(PixelFont(kMsSansSerif, 11));
    ohmira::platform::PaintInButtonFace(*this);
    // Has to come before the loop, since BuildControl looks the labels up in these rows.
    labelRows_ = LabelRows();
    for (const std::string_view name : kDeclaredOrder) BuildControl(name);
    // Needs the loop above to have set the pointers. Each call places its second widget after its
    // first, so the chain has to be built from front to back.
    setTabOrder(Memo1, BitBtn1);
    // The links after the memo and the button, top to bottom.
    setTabOrder(BitBtn1, Label3);
    // The links' y positions run 16, 56, 216, 236, 252; moving a label in LabelRows may call for a
    // new order here.
    setTabOrder(Label3, Label9);
    setTabOrder(Label9, Label5);
    setTabOrder(Label5, label1);
    setTabOrder(label1, Label2);
    Memo1->setFocus();
}

// Defined here because destroying the vector of rows needs LabelRow complete, and the header only
// declares it.
TF_About::~TF_About() = default;

void TF_About::BuildControl(std::string_view name) {
    if (name == "Memo1") {
        CreateMemo();
    } else if (name == "BitBtn1") {
        CreateCloseButton();
    } else if (name == "Image1") {
        CreateLogo();
    }
    // The three names handled above match no row, so nothing more happens for them. A name known
    // to neither part creates nothing and raises no error.
    for (const LabelRow& row : labelRows_) {
        if (name == row.name) AddLabel(row);
    }
}

void TF_About::AddLabel(const LabelRow& row) {
    QLabel* label = row.link ? new LinkLabel(row.text, this) : new QLabel(row.text, this);
    label->setObjectName(QLatin1String(row.name));
    label->move(row.place);
    ohmira::about::StyleLabel(label, row.colour, row.font);
    // The program's own colours (the blue lines) keep the light ground they
    // were chosen for; the rest follow the theme.
    if (row.colour != palette().color(QPalette::WindowText))
        ohmira::platform::KeepLightFaceBehind(*label);
    // The cast holds because the same test of row.link chose LinkLabel at creation.
    if (row.link) WireLink(static_cast<LinkLabel&>(*label), *row.link);
}

void TF_About::WireLink(LinkLabel& label, const Link& link) {
    // Parsed as this->*(link.label). The slots dereference this field and LinkOf compares it, so
    // it is set before the signals are connected.
    this->*link.label = &label;
    if (!link.toolTip.isEmpty()) {
        label.setToolTip(link.toolTip);
        ohmira::about::UseToolTipTiming(label);
    }
    connect(&label, &LinkLabel::Entered, this, link.onEnter);
    connect(&label, &LinkLabel::Left, this, link.onLeave);
    connect(&label, &LinkLabel::Clicked, this, link.onClick);
}

void TF_About::CreateMemo() {
    Memo1 = new QPlainTextEdit(ProfileText(), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(148, 81, 249, 144);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise Tab would be typed into the memo, and the keyboard could not move on to BitBtn1.
    Memo1->setTabChangesFocus(true);
}

void TF_About::CreateCloseButton() {
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("确定(&C)"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(312, 236, 81, 33);
    // Neither default nor cancel button: Enter and Esc leave the dialog open.
    BitBtn1->setAutoDefault(false);
    BitBtn1->setDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_About::CreateLogo() {
    Image1 = new ohmira::about::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Ends at x = 137 and y = 202, just clear of the memo at x = 148 and Label4 at y = 203.
    Image1->setGeometry(12, 84, 125, 118);
    Image1->SetPicture(
        ohmira::platform::LoadJpeg(ohmira::resources::PictureFile(ohmira::resources::kAboutLogo)));
    connect(Image1, &ohmira::about::PictureBox::Clicked, this, &TF_About::Image1Click);
}

void TF_About::showEvent(QShowEvent* event) {
    // Sent before the window appears, so it never shows anywhere else.
    ohmira::platform::CentreOnDesktop(*this);
    // QDialog places a dialog itself if it has not been moved yet, so the centring goes first.
    QDialog::showEvent(event);
}

void TF_About::keyPressEvent(QKeyEvent* event) {
    // No cancel button, so Esc closes nothing.
    if (event->key() == Qt::Key_Escape) {
        // Returning here keeps the key from QDialog::keyPressEvent, which would call reject().
        event->ignore();
        return;
    }
    // As on the desktop, Enter presses the button that has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With the focus elsewhere, an Enter that arrives here goes on to QDialog, which finds no
    // default button to press.
    if (enter && focusWidget() == BitBtn1) {
        BitBtn1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The reference returned points into labelRows_, so it lasts as long as the rows are left alone.
const TF_About::Link& TF_About::LinkOf(const LinkLabel& label) const {
    for (const LabelRow& row : labelRows_) {
        // The link is tested first because rows such as Label4 have none to dereference.
        if (row.link && this->*row.link->label == &label) return *row.link;
    }
    // Getting here is undefined behaviour, so pass only labels that WireLink has registered.
    Q_UNREACHABLE();
}

void TF_About::ShowHovered(LinkLabel& label) {
    // The lambda captures by reference, here and in the two helpers below, and so relies on being
    // run before RunCommand returns.
    RunCommand([&] { label.ShowHovered(); });
}

void TF_About::ShowResting(LinkLabel& label) {
    RunCommand([&] { label.ShowResting(LinkOf(label).colourOnLeaving); });
}

void TF_About::OpenLinkOf(LinkLabel& label) {
    RunCommand([&] { OpenLink(LinkOf(label).target); });
}

// The pointers are set by the time these slots run, as WireLink stores the label before connecting
// it.
void TF_About::label1Click() { OpenLinkOf(*label1); }
void TF_About::Label2Click() { OpenLinkOf(*Label2); }
void TF_About::Label5Click() { OpenLinkOf(*Label5); }
void TF_About::Label3Click() { OpenLinkOf(*Label3); }
void TF_About::Label9Click() { OpenLinkOf(*Label9); }

void TF_About::Image1Click() {
    // The picture has no row in labelRows_, so its target is given here directly.
    RunCommand([] { OpenLink(kAffiliateHomePage); });
}

void TF_About::label1MouseEnter() { ShowHovered(*label1); }
void TF_About::Label2MouseEnter() { ShowHovered(*Label2); }
void TF_About::Label5MouseEnter() { ShowHovered(*Label5); }
void TF_About::Label3MouseEnter() { ShowHovered(*Label3); }
void TF_About::Label9MouseEnter() { ShowHovered(*Label9); }

// The colour differs by row: label1, Label2 and Label5 turn black, Label3 and Label9 blue.
void TF_About::label1MouseLeave() { ShowResting(*label1); }
void TF_About::Label2MouseLeave() { ShowResting(*Label2); }
void TF_About::Label5MouseLeave() { ShowResting(*Label5); }
void TF_About::Label3MouseLeave() { ShowResting(*Label3); }
void TF_About::Label9MouseLeave() { ShowResting(*Label9); }
