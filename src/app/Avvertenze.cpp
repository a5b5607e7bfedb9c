/*
 * Builds the usage-warnings dialog from a text resource. The helper reads the resource and splits
 * it into paragraphs at blank lines. The constructor turns each paragraph into a wrapped label,
 * with the first one bold and centred. Only the OK button sets the caller's flag before it
 * accepts. Each display centres the window and keeps it on the screen.
 */
#include "app/Avvertenze.h"

#include "widgets/FormGeometry.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace miradux {

namespace {
// The five paragraphs of the warnings, kept as a resource: one paragraph per block,
// blocks separated by an empty line.
QStringList testi() {
    QFile f(":/testi/avvertenze.txt");
    // An unreadable resource gives an empty list, so the dialog shows nothing but its OK button.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).trimmed().split("\n\n");
}
}  // namespace

Avvertenze::Avvertenze(bool& viste, QWidget* parent) : QDialog(parent), viste_(viste) {
    setObjectName("Avvertenze");
    setWindowTitle("Avvertenze");
    auto* lay = new QVBoxLayout(this);
    const QStringList par = testi();
    for (int i = 0; i < par.size(); ++i) {
        // Line breaks inside a paragraph become spaces, so word wrap reflows the text to the
        // label's width.
        auto* l = new QLabel(QString(par[i]).replace('\n', ' '), this);
        l->setObjectName(QString("Label%1").arg(i + 1));
        l->setWordWrap(true);
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            l->setAlignment(Qt::AlignHCenter);
        }
        lay->addWidget(l);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    lay->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, [this] {
        // viste_ refers to the caller's bool, which must outlive the dialog.
        viste_ = true;
        accept();
    });
    resize(640, 460);
}

void Avvertenze::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentraForm(this);
    TieniNelloSchermo(this);
}

}  // namespace miradux
