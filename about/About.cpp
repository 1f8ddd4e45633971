/*
 * Lays out a fixed-size contact dialog in code and turns its link labels and its logo into openers
 * of mail, web and chat addresses. The constructor runs the Create methods, which place the child
 * widgets at absolute positions, and then ConnectLinks, which ties each LinkLabel's signals to
 * slots here. Entering or leaving a link changes only its look; a click takes an address from the
 * contact constants and hands it to OpenLink. Every slot does its work inside RunCommand.
 */
#include "about/About.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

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

// Starts null, and the constructor does not set it: whoever creates the dialog has to assign it.
TF_About* F_About = nullptr;

namespace {

using namespace ohmira::contacts;
using ohmira::about::LinkLabel;
using ohmira::platform::OpenLink;
using ohmira::platform::PixelFont;
using ohmira::platform::RunCommand;

using namespace ohmira::platform::families;

// The colour a link label takes when the pointer leaves it.
const QColor kContactLeft = Qt::black;
const QColor kAffiliateLeft = Qt::blue;

// The site label is Chinese; it reaches the desktop as percent-encoded UTF-8,
// since there is no 8-bit code page here to hand it over unencoded.
QString MessengerChatLink(const QString& number, const QString& siteLabel) {
    // The label goes into the address as it stands, so it must not contain characters such as & or
    // #, which would end the Site value early.
    return QStringLiteral("tencent://message/?uin=") + number + QStringLiteral("&Site=") +
           siteLabel + QStringLiteral("&Menu=no");
}

// "欧米拉" becomes "欧 米 拉".
QString Spaced(const QString& text) {
    // Works on UTF-16 units, which is enough for names whose characters each take one unit. The
    // seven characters of kAffiliateName become thirteen, with no blank at either end.
    QStringList characters;
    for (const QChar character : text) characters << QString(character);
    return characters.join(QLatin1Char(' '));
}

QString ProfileText() {
    // The empty string after the heading becomes a blank line, so the 13 profile lines give a memo
    // text of 15 lines.
    const QString heading = QStringLiteral("==============公 司 简 介==============");
    return (QStringList{heading, QString()} + kCompanyProfile).join(QLatin1Char('\n'));
}

// The template argument picks the label class, plain QLabel unless LinkLabel is named. The parent
// owns the result, so the returned pointer must not be deleted by the caller. The position is the
// top left corner: StyleLabel then sizes the label to its text, growing it to the right and
// downwards.
template <class Label = QLabel>
Label* AddLabel(QWidget* parent, const char* name, QPoint place, const QString& text,
                const QColor& colour, const QFont& font) {
    auto* label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    ohmira::about::StyleLabel(label, colour, font);
    return label;
}

}  // namespace

// CustomizeWindowHint drops the default title bar hints, so only the title and the close button
// named beside it are asked for.
TF_About::TF_About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("关于我们"));
    setFixedSize(410, 278);
    setFont(PixelFont(kMsSansSerif, 11));
    ohmira::platform::PaintInButtonFace(*this);
    // The order of the Create calls sets the stacking of the children, and all of them must come
    // before ConnectLinks and setTabOrder, which use the pointers they fill.
    CreateContactLabels();
    CreateMemo();
    CreateCloseButton();
    CreateAffiliateNumbers();
    CreateLogo();
    ConnectLinks();
    // Each call places one widget directly after another, so the chain has to be built from its
    // front, every call starting at the widget the previous one placed.
    setTabOrder(Memo1, BitBtn1);
    // The links after the memo and the button, top to bottom.
    setTabOrder(BitBtn1, Label3);
    setTabOrder(Label3, Label9);
    setTabOrder(Label9, Label5);
    setTabOrder(Label5, label1);
    setTabOrder(label1, Label2);
    // The keyboard starts in the memo, so an Enter typed straight after opening does not press the
    // close button.
    Memo1->setFocus();
}

void TF_About::CreateContactLabels() {
    // The contact labels start in the palette's text colour, while the affiliate's are created
    // blue.
    const QColor windowText = palette().color(QPalette::WindowText);
    label1 =
        AddLabel<LinkLabel>(this, "label1", {144, 236}, QStringLiteral("E-Mail:    ") + kMakerEmail,
                            windowText, PixelFont(kTimesNewRoman, 13));
    // Setting the tooltip also makes the LinkLabel rebuild its accessible description, with this
    // text ahead of the key hint.
    label1->setToolTip(QStringLiteral("发送电子邮件给我们。"));
    ohmira::about::UseToolTipTiming(*label1);
    Label2 =
        AddLabel<LinkLabel>(this, "Label2", {144, 252}, QStringLiteral("Website:") + kMakerWebsite,
                            windowText, PixelFont(kTimesNewRoman, 13));
    Label2->setToolTip(QStringLiteral("技术支持网站。"));
    ohmira::about::UseToolTipTiming(*Label2);
    // Belongs to the affiliate, yet is created here between Label2 and Label4 to keep its place in
    // the stacking order.
    Label3 = AddLabel<LinkLabel>(this, "Label3", {50, 16}, Spaced(kAffiliateName), Qt::blue,
                                 PixelFont(kHeiti, 35, true, false, true));
    Label4 = AddLabel(this, "Label4", {28, 203}, QStringLiteral("技术支持：") + kSupportPerson,
                      windowText, PixelFont(kSongti, 13));
    Label5 = AddLabel<LinkLabel>(this, "Label5", {23, 216}, QStringLiteral("QQ:") + kMakerMessenger,
                                 windowText, PixelFont(kTimesNewRoman, 16));
    Label6 = AddLabel(this, "Label6", {16, 236}, QStringLiteral("Mobile: ") + kMakerMobile,
                      windowText, PixelFont(kTimesNewRoman, 13));
    Label7 = AddLabel(this, "Label7", {16, 252}, QStringLiteral("TEL : ") + kMakerTelephone,
                      windowText, PixelFont(kTimesNewRoman, 13));
}

void TF_About::CreateMemo() {
    Memo1 = new QPlainTextEdit(ProfileText(), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(148, 81, 249, 144);
    // A permanent vertical bar keeps the width left for the hand-broken lines constant.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this, Tab would type a tab character into the memo and the keyboard could not move
    // on to the button and the links.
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
    // The button ends the dialog with the Rejected result; no code here accepts it, so the result
    // tells a caller nothing about how it was closed.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_About::CreateAffiliateNumbers() {
    const QFont numberFont = PixelFont(kMsSansSerif, 16, true);
    Label8 = AddLabel(this, "Label8", {29, 56},
                      QStringLiteral("Tel：") + kAffiliateTelephone + QLatin1Char(' '), Qt::blue,
                      numberFont);
    Label9 = AddLabel<LinkLabel>(this, "Label9", {245, 56},
                                 QStringLiteral("QQ：") + kAffiliateMessenger + QLatin1Char(' '),
                                 Qt::blue, numberFont);
}

void TF_About::CreateLogo() {
    Image1 = new ohmira::about::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 84, 125, 118);
    Image1->SetPicture(
        ohmira::platform::LoadJpeg(ohmira::resources::PictureFile(ohmira::resources::kAboutLogo)));
    // The picture reports clicks but no entering or leaving, so it is connected directly and not
    // through ConnectLink.
    connect(Image1, &ohmira::about::PictureBox::Clicked, this, &TF_About::Image1Click);
}

void TF_About::ConnectLinks() {
    ConnectLink(label1, &TF_About::label1MouseEnter, &TF_About::label1MouseLeave,
                &TF_About::label1Click);
    ConnectLink(Label2, &TF_About::Label2MouseEnter, &TF_About::Label2MouseLeave,
                &TF_About::Label2Click);
    ConnectLink(Label5, &TF_About::Label5MouseEnter, &TF_About::Label5MouseLeave,
                &TF_About::Label5Click);
    ConnectLink(Label3, &TF_About::Label3MouseEnter, &TF_About::Label3MouseLeave,
                &TF_About::Label3Click);
    ConnectLink(Label9, &TF_About::Label9MouseEnter, &TF_About::Label9MouseLeave,
                &TF_About::Label9Click);
}

// Takes the slots as member pointers, so a slot of another signature fails at compile time. A
// LinkLabel emits Clicked for Space and Enter too, so onClick also serves the keyboard.
void TF_About::ConnectLink(LinkLabel* label, void (TF_About::*onEnter)(),
                           void (TF_About::*onLeave)(), void (TF_About::*onClick)()) {
    connect(label, &LinkLabel::Entered, this, onEnter);
    connect(label, &LinkLabel::Left, this, onLeave);
    connect(label, &LinkLabel::Clicked, this, onClick);
}

// Runs at each showing, so a dialog that was moved, closed and shown again returns to the centre.
void TF_About::showEvent(QShowEvent* event) {
    // Sent before the window appears, so it never shows anywhere else.
    ohmira::platform::CentreOnDesktop(*this);
    QDialog::showEvent(event);
}

void TF_About::keyPressEvent(QKeyEvent* event) {
    // No cancel button, so Esc closes nothing.
    if (event->key() == Qt::Key_Escape) {
        // The return has to come before the base handler, which would turn Esc into reject().
        event->ignore();
        return;
    }
    // As on the desktop, Enter presses the button that has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The focused child gets a key first, and only what it leaves unhandled arrives here.
    // Key_Return is the main key and Key_Enter the one on the keypad.
    if (enter && focusWidget() == BitBtn1) {
        BitBtn1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_About::label1Click() {
    // The mail constant is a bare address and needs the scheme in front; the web constants already
    // carry theirs.
    RunCommand([] { OpenLink(QStringLiteral("mailto:") + kMakerEmail); });
}

void TF_About::Label2Click() {
    RunCommand([] { OpenLink(kMakerWebsite); });
}

void TF_About::Label5Click() {
    RunCommand([] { OpenLink(MessengerChatLink(kMakerMessenger, kMakerName)); });
}

void TF_About::Label3Click() {
    RunCommand([] { OpenLink(kAffiliateTrainingPage); });
}

void TF_About::Label9Click() {
    // The same link form as for Label5, but with the affiliate's number and name.
    RunCommand([] { OpenLink(MessengerChatLink(kAffiliateMessenger, kAffiliateName)); });
}

void TF_About::Image1Click() {
    // The logo leads to the affiliate's home page, whereas Label3 leads to its training page.
    RunCommand([] { OpenLink(kAffiliateHomePage); });
}

void TF_About::label1MouseEnter() {
    RunCommand([this] { label1->ShowHovered(); });
}

void TF_About::Label2MouseEnter() {
    RunCommand([this] { Label2->ShowHovered(); });
}

void TF_About::Label5MouseEnter() {
    RunCommand([this] { Label5->ShowHovered(); });
}

void TF_About::Label3MouseEnter() {
    RunCommand([this] { Label3->ShowHovered(); });
}

void TF_About::Label9MouseEnter() {
    RunCommand([this] { Label9->ShowHovered(); });
}

// Leaving sets a fixed colour and does not restore the one the label was created with, so label1,
// Label2 and Label5 turn black after the first visit even if the palette's text colour differs.
void TF_About::label1MouseLeave() {
    RunCommand([this] { label1->ShowResting(kContactLeft); });
}

void TF_About::Label2MouseLeave() {
    RunCommand([this] { Label2->ShowResting(kContactLeft); });
}

void TF_About::Label5MouseLeave() {
    RunCommand([this] { Label5->ShowResting(kContactLeft); });
}

void TF_About::Label3MouseLeave() {
    RunCommand([this] { Label3->ShowResting(kAffiliateLeft); });
}

void TF_About::Label9MouseLeave() {
    RunCommand([this] { Label9->ShowResting(kAffiliateLeft); });
}
