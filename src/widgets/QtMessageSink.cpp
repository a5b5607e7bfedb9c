#include "widgets/QtMessageSink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QRegularExpression>
#include <QSpacerItem>

namespace miradux {

namespace {
QMessageBox::Icon icona(MsgIcon i) {
    switch (i) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::NoIcon: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

int LarghezzaTitolo(const QString& titolo) {
    // Window managers draw the title in their own font, often bold and larger than the
    // application's, beside an icon and up to three buttons.
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    constexpr double FontPiuGrande = 1.15;
    constexpr int IconaEPulsanti = 150;
    return qCeil(QFontMetrics(f).horizontalAdvance(titolo) * FontPiuGrande) + IconaEPulsanti;
}

QMessageBox::StandardButton MostraMessaggio(QWidget* parent, QMessageBox::Icon icona, const QString& titolo,
                                            const QString& testo, QMessageBox::StandardButtons pulsanti,
                                            const QString& nome) {
    // The program's messages break their lines with a carriage return, which a label shows as
    // a blank.
    QString righe = testo;
    righe.replace("\r\n", "\n").replace('\r', '\n');
    // A number keeps its unit on its line: the blank between them does not break.
    static const QRegularExpression numeroEUnita(
        QStringLiteral("(\\d) (?=(?:N/mm²|kNm|kN|cm²|cm|mm²|mm|m²|m|%|‰|°)(?![\\p{L}\\p{N}]))"));
    righe.replace(numeroEUnita, QStringLiteral("\\1\u00A0"));
    // A line may break after a "/" that a letter follows (as in a path): a word joiner after
    // it keeps "N/mm²" whole.
    righe.replace("N/mm", QStringLiteral("N/\u2060mm"));
    QMessageBox box(icona, titolo, righe, pulsanti, parent ? parent : QApplication::activeWindow());
    box.setObjectName(nome);
    // The box sizes itself to its layout: a strut across it keeps room for the title.
    if (auto* g = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins m = g->contentsMargins();
        const int larghezza = LarghezzaTitolo(titolo) - m.left() - m.right();
        g->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), g->rowCount(), 0, 1,
                   g->columnCount());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void QtMessageSink::show(const Messaggio& m) {
    // A message from inside a calculation must not be hidden by the hourglass.
    const bool cursore = QApplication::overrideCursor() != nullptr;
    if (cursore) QApplication::setOverrideCursor(Qt::ArrowCursor);
    MostraMessaggio(parent_, icona(m.icona), QString::fromStdString(m.titolo), QString::fromStdString(m.testo),
                    QMessageBox::Ok, "MessaggioBox");
    if (cursore) QApplication::restoreOverrideCursor();
}

bool QtMessageSink::chiedi(const std::string& titolo, const std::string& testo, MsgIcon i) {
    return MostraMessaggio(parent_, icona(i), QString::fromStdString(titolo),
                           QString::fromStdString(testo), QMessageBox::Yes | QMessageBox::No,
                           "DomandaBox") == QMessageBox::Yes;
}

MessaggiSopra::MessaggiSopra(MessageSink& sink, QWidget* finestra) : sink_(dynamic_cast<QtMessageSink*>(&sink)) {
    if (!sink_) return;
    prima_ = sink_->parent();
    sink_->setParent(finestra);
}

MessaggiSopra::~MessaggiSopra() {
    if (sink_) sink_->setParent(prima_);
}

}  // namespace miradux
