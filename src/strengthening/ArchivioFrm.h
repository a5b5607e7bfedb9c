#pragma once
// The product archive editor of edition "C": one product at a time in four fields (name,
// area of one strip of one ply, strip width, ply thickness), the list of the products,
// insertion and deletion of rows, "Annulla" back to the table as it was on opening, and
// "&Esci", which writes the archive file.

#include <QDialog>
#include <array>
#include <filesystem>

#include "model/Archivio.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace miradux {

struct Progetto;
class CasellaNumerica;

class ArchivioFrm : public QDialog {
    Q_OBJECT
public:
    // cartella: the folder that holds the archive file, handed down by whoever opens the
    // editor (the main window gives its application-data folder).
    ArchivioFrm(Progetto& P, QWidget* parent, const std::filesystem::path& cartella);

    // Recounts the products in use: the last row whose area, width and thickness are all > 0.
    void CalcNl();
    // Writes the archive file; false (after its message) when it could not be written.
    bool SalvaArchivio();

    int rigaCorrente() const { return riga_; }

protected:
    void showEvent(QShowEvent* e) override;
    // Closing by the window's frame asks as "Annulla" does.
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void PosizionaControlli();
    void ListaProdotti();
    void mostraRiga();
    void entrata();
    void uscita(int campo);
    void ListLiv_Click(int indice);
    void Inserisci_Click();
    void Elimina_Click();
    void Annulla_Click();
    void Esci_Click();

    Progetto& P_;
    std::filesystem::path cartella_;
    bool fileIncompleto_ = false;  // the file on disk holds more than could be read of it
    bool mostrato_ = false;
    int riga_ = 1;
    int passo_ = 0;  // row step of the arrow keys, applied when the field is left
    Archivio copia_;

    std::array<CasellaNumerica*, 4> Livello_{};  // 1 name, 2 area, 3 width, 4 thickness
    QLabel* LivCor_ = nullptr;
    QListWidget* ListLiv_ = nullptr;
    std::array<QPushButton*, 2> Command2_{};  // 0 delete, 1 insert
    QPushButton* CancelButton_ = nullptr;
    QPushButton* Ok_ = nullptr;
};

}  // namespace miradux
