#include "app/Avvio.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace miradux;

namespace {

// A translation file holding one message, in the binary layout Qt reads: the magic
// number, a block of (hash, offset) pairs and a block of messages.
QByteArray fileTraduzione(const QByteArray& sorgente, const QString& traduzione) {
    QByteArray messaggio;
    QDataStream m(&messaggio, QIODevice::WriteOnly);  // big-endian
    m << quint8(3) << quint32(traduzione.size() * 2);  // the translation, UTF-16
    for (QChar c : traduzione) m << quint16(c.unicode());
    m << quint8(6) << quint32(sorgente.size());  // the source text
    m.writeRawData(sorgente.constData(), static_cast<int>(sorgente.size()));
    m << quint8(1);  // end of the message

    quint32 h = 0;  // ELF hash of the source text (the comment is empty)
    for (unsigned char c : sorgente) {
        h = (h << 4) + c;
        if (const quint32 g = h & 0xf0000000) h ^= g >> 24;
        h &= ~(h & 0xf0000000);
    }
    if (h == 0) h = 1;

    QByteArray file;
    QDataStream f(&file, QIODevice::WriteOnly);
    const quint8 magia[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                              0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    f.writeRawData(reinterpret_cast<const char*>(magia), 16);
    f << quint8(0x42) << quint32(8) << h << quint32(0);  // hashes: one pair, offset 0
    f << quint8(0x69) << quint32(messaggio.size());
    f.writeRawData(messaggio.constData(), static_cast<int>(messaggio.size()));
    return file;
}

}  // namespace

TEST(Avvio, QtTextsInItalianWhenTheTranslationFileExists) {
    QTemporaryDir vuota;
    EXPECT_EQ(InstallaTraduzioneQt(*qApp, vuota.path()), nullptr);  // no file: no error, nothing installed
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");

    QTemporaryDir cartella;
    QFile f(cartella.filePath("qtbase_it.qm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fileTraduzione("&Yes", "&Sì"));
    f.close();
    QTranslator* t = InstallaTraduzioneQt(*qApp, cartella.path());
    ASSERT_NE(t, nullptr);
    QMessageBox box(QMessageBox::Question, "Attenzione!", "Vuoi continuare ?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Sì");
    delete t;  // the other tests keep Qt's own texts
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}
