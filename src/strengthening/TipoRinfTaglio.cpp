/*
 * Lets the user pick the shear-strengthening layout by clicking one of the radio options laid over
 * a single picture of all the layouts. The constructor places the options in equal horizontal
 * bands of the picture. The first showing marks the stored layout without storing anything. Each
 * click stores the layout number and its fibre angle through scegli, and mostraScelta then
 * relabels every option.
 */
#include "strengthening/TipoRinfTaglio.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "widgets/Controlli.h"
#include "widgets/FormGeometry.h"
#include "checks/TAGLIO.h"
#include "model/Canvas.h"
#include "model/MessageSink.h"
#include "model/PiGreco.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

// Gap around the picture; the strip under it that holds the close button is AltezzaPulsanti tall.
constexpr int Margine = 8;
constexpr int AltezzaPulsanti = 44;

QColor basico(int indice) {
    const Colore c = QBColor(indice);
    return QColor(c.r, c.g, c.b);
}

}  // namespace

TipoRinfTaglio::TipoRinfTaglio(Progetto& P, QWidget* parent) : QDialog(parent), P_(P) {
    setObjectName("TipoRinfTaglio");
    setWindowTitle("Scelta configurazioni di rinforzo a taglio");
    Image1_ = new QLabel(this);
    Image1_->setObjectName("Image1");
    const QPixmap figura(":/immagini/configurazioni.png");
    Image1_->setPixmap(figura);
    Image1_->setGeometry(Margine, Margine, figura.width(), figura.height());
    // One option over each of the six drawings, from the top down.
    const int fascia = figura.height() / NumConfigurazioni;
    // Option i sits 6 px inside the top of band i−1: with a picture 600 px tall and six layouts,
    // fascia is 100, so option 3 goes to y = 8 + 200 + 6 = 214.
    for (int i = 1; i <= NumConfigurazioni; ++i) {
        auto* o = new QRadioButton("scegli", this);
        o->setObjectName(QString("RinfOpt(%1)").arg(i));
        // A filled background keeps the option readable over the drawing beneath it.
        o->setAutoFillBackground(true);
        o->adjustSize();
        o->move(Margine + 6, Margine + (i - 1) * fascia + 6);
        connect(o, &QRadioButton::clicked, this, [this, i] { scegli(i); });
        // Slot 0 of RinfOpt_ stays null, so that options are indexed from 1 like the layout
        // numbers.
        RinfOpt_[i] = o;
    }
    auto* chiudi = Pulsante("Chiudi", this, "Command1");
    chiudi->adjustSize();
    // The width adds the margin on both sides; the height is the top margin, the picture and the
    // button strip.
    const int larghezza = figura.width() + 2 * Margine;
    const int altezza = figura.height() + Margine + AltezzaPulsanti;
    // Centred across the window and vertically inside the strip under the picture.
    chiudi->move((larghezza - chiudi->width()) / 2, figura.height() + Margine + (AltezzaPulsanti - chiudi->height()) / 2);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(larghezza, altezza);
    CentraForm(this);
    TieniNelloSchermo(this);
}

void TipoRinfTaglio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first showing marks the stored layout; later showings keep what the user has chosen
    // meanwhile.
    if (mostrato_) return;
    mostrato_ = true;
    const int tipo = P_.VerTaglio().TipoConf;
    if (tipo >= 1 && tipo <= NumConfigurazioni) {
        // Shown, not chosen: the fibre angle the user may have typed stays.
        RinfOpt_[tipo]->setChecked(true);
        mostraScelta(tipo);
        return;
    }
    // A layout no option stands for: none is chosen and the stored one stays.
    if (P_.Messaggi)
        P_.Messaggi->mostra("Attenzione!",
                            "La configurazione memorizzata del rinforzo a taglio (n. " + std::to_string(tipo) +
                                ") non è tra le sei previste.\rIl dato memorizzato resta invariato: sceglierne una.",
                            MsgIcon::Warning);
}

void TipoRinfTaglio::scegli(int i) {
    TAGLIO& T = P_.VerTaglio();
    // Odd options get 45° and even ones 90°: option 3 gives 3 % 2 = 1, so 45°, and option 4 gives
    // 90°; the angle is stored in radians.
    T.beta = Radianti(i % 2 ? 45 : 90);
    T.TipoConf = i;
    mostraScelta(i);
}

void TipoRinfTaglio::mostraScelta(int i) {
    for (int j = 1; j <= NumConfigurazioni; ++j) {
        QRadioButton* o = RinfOpt_[j];
        const bool scelta = j == i;
        o->setText(scelta ? "OK" : "scegli");
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, basico(scelta ? 4 : 0));
        p.setColor(QPalette::ButtonText, basico(scelta ? 4 : 0));
        o->setPalette(p);
        // Resized because the text switches between "OK" and "scegli", which differ in length.
        o->adjustSize();
    }
}

}  // namespace miradux
