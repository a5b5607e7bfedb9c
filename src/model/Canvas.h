#pragma once
// The drawing surface that the engine paints sections and diagrams on. Coordinates are
// user units set by the scale (metres, strains, kN/m²); widths are screen pixels.
// One implementation paints with QPainter (src/canvas), one records for the tests.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace miradux {

struct Colore {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colore&) const = default;
};

// Colour of the classic 16-colour palette by index 0-15 (black for any other index).
Colore QBColor(int indice);

// Concrete lines of the service and failure diagrams: RGB (0, 192, 192).
inline constexpr Colore Verdeacqua{0, 192, 192};

enum class DrawStyle { Solid = 0, Dot = 2 };

struct PuntoXY {
    double x = 0, y = 0;
};

// Picture sizes in twips, the unit the diagrams compare heights with.
inline constexpr double TwipsPerPixel = 15.0;
inline constexpr double TwipsPerCm = 567.0;

// The Latin letters of the "Symbol" font turned into the Greek letters they show
// ("s" -> σ, "e" -> ε, "t" -> τ ...), as UTF-8. Other characters pass unchanged.
std::string SimboloGreco(const std::string& testo);

// Runs one step of a drawing; a step that fails (an index outside a table, a law that
// refuses a value) is skipped and the drawing goes on with the next one.
template <typename F>
void PassoDisegno(F&& passo) {
    try {
        passo();
    } catch (const std::exception&) {
    }
}

class Canvas {
public:
    virtual ~Canvas() = default;

    // Clears the picture to its background (only the temporary drawing when persistent
    // drawing is off) and puts the current point at the top-left corner.
    virtual void clear() = 0;

    // User scale: (x1, y1) is the top-left corner, (x2, y2) the bottom-right one; y1 > y2
    // makes y grow upwards. A scale of zero or non-finite extent is refused (returns
    // false) and the previous scale stays.
    virtual bool setScale(double x1, double y1, double x2, double y2) = 0;

    // A line in the fore colour, or in the colour given; the current point moves to its end.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Colore c) = 0;
    // A line from the current point.
    virtual void lineTo(double x, double y) = 0;
    virtual void lineTo(double x, double y, Colore c) = 0;

    // Circle of radius r in horizontal user units, outlined in colour c and filled with
    // the fill colour when solid fill is on.
    virtual void circle(double x, double y, double r, Colore c) = 0;
    // Rectangle between two corners, outlined, or filled with its colour when `pieno`.
    virtual void box(double x1, double y1, double x2, double y2, Colore c, bool pieno) = 0;
    // Closed shape through the points, outlined, or filled with its colour when `pieno`.
    virtual void polygon(const std::vector<PuntoXY>& punti, Colore c, bool pieno) = 0;

    // Current point: text is written with its top-left corner there.
    virtual void moveTo(double x, double y) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    // Writes text at the current point in the fore colour and current font; the current
    // point moves to the end of the text.
    virtual void print(const std::string& testo) = 0;
    // Size of a text in the current font, in user units (always positive).
    virtual double textWidth(const std::string& testo) const = 0;
    virtual double textHeight(const std::string& testo) const = 0;

    virtual void setForeColor(Colore c) = 0;
    virtual Colore foreColor() const = 0;
    virtual void setFillColor(Colore c) = 0;
    virtual void setFillSolid(bool pieno) = 0;
    virtual void setDrawWidth(int pixel) = 0;
    virtual int drawWidth() const = 0;
    virtual void setDrawStyle(DrawStyle s) = 0;
    virtual DrawStyle drawStyle() const = 0;
    virtual void setFontName(const std::string& nome) = 0;
    virtual void setFontSize(double punti) = 0;
    virtual void setFontBold(bool grassetto) = 0;

    // Persistent drawing: while on, what is drawn is kept and repainted by the picture.
    virtual void setAutoRedraw(bool on) = 0;

    // Outer size of the picture in screen pixels.
    virtual double widthPx() const = 0;
    virtual double heightPx() const = 0;

    void setFont(const std::string& nome, double punti, bool grassetto) {
        setFontName(nome);
        setFontSize(punti);
        setFontBold(grassetto);
    }
    double heightTwips() const { return heightPx() * TwipsPerPixel; }
    double widthTwips() const { return widthPx() * TwipsPerPixel; }
};

}  // namespace miradux
