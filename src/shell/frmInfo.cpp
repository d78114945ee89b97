/*
 * Builds the Info dialog and gives its two address labels a hover colour. The label under the
 * pointer turns blue, and the other one turns black; when the pointer is elsewhere, both are
 * black. The labels, the logo and the line frame pass their mouse events through eventFilter,
 * which picks lblinternet_MouseMove, lblemail_MouseMove or Form_MouseMove. The dialog's own
 * mouseMoveEvent and its loss of activation also reset both labels to black. A button release on
 * the web label opens its text through Mod1::BestandOpenen.
 */
#include "shell/frmInfo.h"

#include "core/Mod1.h"
#include "platform/Twips.h"
#include "shell/Logo.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor Zwart(0, 0, 0);
const QColor Blauw(0, 0, 255);

}  // namespace

frmInfo::frmInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmInfo");
    setWindowTitle("Info");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::NaarPixels(5640), Twips::NaarPixels(4575));
    // Without mouse tracking, moves arrive only while a button is held, and the hover colours
    // would not follow the pointer. The same is set on each child below.
    setMouseTracking(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(Twips::NaarPixels(1935), Twips::NaarPixels(1335));
    // The logo is drawn at the label's fixed size, so scaled contents show it one to one.
    Image1->setPixmap(Logo(Image1->size()));
    Image1->setScaledContents(true);

    const QFont tahoma("Tahoma", 8);
    lblinternet = new QLabel(Mod1::MakerWebAdres, this);
    lblinternet->setObjectName("lblinternet");
    lblinternet->setFont(tahoma);
    lblinternet->setCursor(Qt::PointingHandCursor);
    lblemail = new QLabel(Mod1::MakerEmail, this);
    lblemail->setObjectName("lblemail");
    lblemail->setFont(tahoma);
    lblemail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {lblinternet, lblemail}) {
        label->setMouseTracking(true);
        // With the dialog as event filter, it sees each label's events before the label handles
        // them.
        label->installEventFilter(this);
        Kleur(label, Zwart);
    }

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFixedHeight(Twips::NaarPixels(135));
    // The casts give the initializer list a single element type, QWidget*, since QLabel* and
    // QFrame* differ.
    for (QWidget* achtergrond : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Frame1)}) {
        achtergrond->setMouseTracking(true);
        achtergrond->installEventFilter(this);
    }

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setFixedSize(Twips::NaarPixels(1095), Twips::NaarPixels(375));
    connect(cmdOK, &QPushButton::clicked, this, &frmInfo::cmdOK_Click);

    auto* indeling = new QGridLayout(this);
    indeling->addWidget(Image1, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    // The empty row 1 takes all spare height, which keeps the addresses, the line and the button
    // at the bottom.
    indeling->setRowStretch(1, 1);
    indeling->addWidget(lblinternet, 2, 0);
    indeling->addWidget(lblemail, 2, 1);
    indeling->addWidget(Frame1, 3, 0, 1, 2);
    indeling->addWidget(cmdOK, 4, 0, Qt::AlignLeft);
}

void frmInfo::Kleur(QLabel* label, const QColor& kleur)
{
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, kleur);
    label->setPalette(palet);
}

void frmInfo::cmdOK_Click()
{
    accept();
}

void frmInfo::lblinternet_Click()
{
    Mod1::BestandOpenen(lblinternet->text());
    // After opening, the web label goes back to black.
    Kleur(lblinternet, Zwart);
}

void frmInfo::lblinternet_MouseMove()
{
    Kleur(lblinternet, Blauw);
    Kleur(lblemail, Zwart);
}

void frmInfo::lblemail_MouseMove()
{
    Kleur(lblemail, Blauw);
    Kleur(lblinternet, Zwart);
}

void frmInfo::Form_MouseMove()
{
    Kleur(lblinternet, Zwart);
    Kleur(lblemail, Zwart);
}

bool frmInfo::eventFilter(QObject* object, QEvent* event)
{
    // Enter is handled as well as moves, so a label turns blue as soon as the pointer reaches it.
    // Entering the logo or the frame also turns both labels black.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (object == lblinternet)
            lblinternet_MouseMove();
        else if (object == lblemail)
            lblemail_MouseMove();
        else
            Form_MouseMove();
        // A label passes the move on to the dialog, whose own handler would turn it black again.
        if (event->type() == QEvent::MouseMove && (object == lblinternet || object == lblemail))
            return true;
    } else if (event->type() == QEvent::MouseButtonRelease && object == lblinternet) {
        lblinternet_Click();
        return true;
    }
    // Every other event, and moves over the logo and frame, go on as usual.
    return QDialog::eventFilter(object, event);
}

void frmInfo::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

void frmInfo::changeEvent(QEvent* event)
{
    // When another window comes in front, no more moves arrive, so both labels are reset here
    // instead of staying blue.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Form_MouseMove();
    QDialog::changeEvent(event);
}
