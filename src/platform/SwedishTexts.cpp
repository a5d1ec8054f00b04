// Qt ships no Swedish for its own widgets, so the texts that our users can meet are here.
#include "platform/SwedishTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <string_view>

namespace morvalen {
namespace {

struct Translation {
    std::string_view english;
    const char16_t* swedish;
};

constexpr Translation translations[] = {
    // Buttons
    {"Cancel", u"Avbryt"},
    {"&Cancel", u"Avbryt"},
    {"&Yes", u"&Ja"},
    {"&No", u"&Nej"},
    {"Abort", u"&Avbryt"},
    {"Retry", u"&Försök igen"},
    {"Ignore", u"&Ignorera"},
    {"Close", u"Stäng"},
    {"Help", u"Hjälp"},
    {"Open", u"Öppna"},
    {"&Open", u"&Öppna"},
    {"Save", u"Spara"},
    {"&Save", u"&Spara"},
    {"&Choose", u"&Välj"},
    // Edit fields and scroll bars
    {"&Undo", u"&Ångra"},
    {"&Redo", u"&Gör om"},
    {"Cu&t", u"&Klipp ut"},
    {"&Copy", u"K&opiera"},
    {"&Paste", u"K&listra in"},
    {"Delete", u"Ta bort"},
    {"Select All", u"Markera allt"},
    {"Scroll here", u"Rulla hit"},
    {"Top", u"Överst"},
    {"Bottom", u"Nederst"},
    {"Left edge", u"Vänsterkant"},
    {"Right edge", u"Högerkant"},
    {"Page up", u"Sida uppåt"},
    {"Page down", u"Sida nedåt"},
    {"Page left", u"Sida åt vänster"},
    {"Page right", u"Sida åt höger"},
    {"Scroll up", u"Rulla uppåt"},
    {"Scroll down", u"Rulla nedåt"},
    {"Scroll left", u"Rulla åt vänster"},
    {"Scroll right", u"Rulla åt höger"},
    // Files
    {"Save As", u"Spara som"},
    {"Find Directory", u"Välj mapp"},
    {"Look in:", u"Leta i:"},
    {"File &name:", u"Fil&namn:"},
    {"Directory:", u"Mapp:"},
    {"Directories", u"Mappar"},
    {"Files of type:", u"Filformat:"},
    {"All Files (*)", u"Alla filer (*)"},
    {"Back", u"Bakåt"},
    {"Forward", u"Framåt"},
    {"Parent Directory", u"Upp en nivå"},
    {"Create New Folder", u"Skapa ny mapp"},
    {"New Folder", u"Ny mapp"},
    {"&New Folder", u"&Ny mapp"},
    {"List View", u"Lista"},
    {"Detail View", u"Detaljer"},
    {"&Rename", u"&Byt namn"},
    {"&Delete", u"&Ta bort"},
    {"Remove", u"Ta bort"},
    {"Show &hidden files", u"Visa &dolda filer"},
    {"Show ", u"Visa "},
    {"Recent Places", u"Senaste platser"},
    {"Computer", u"Dator"},
    {"Name", u"Namn"},
    {"Size", u"Storlek"},
    {"Type", u"Typ"},
    {"Date Modified", u"Ändrad"},
    {"Folder", u"Mapp"},
    {"File", u"Fil"},
    {"%1 File", u"%1-fil"},
    {"Drive", u"Enhet"},
    {"%1 already exists.\nDo you want to replace it?", u"%1 finns redan.\nVill du ersätta den?"},
    {"%1\nFile not found.\nPlease verify the correct file name was given.",
     u"%1\nFilen finns inte.\nKontrollera filnamnet."},
    {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     u"%1\nMappen finns inte.\nKontrollera namnet."},
    {"Are you sure you want to delete '%1'?", u"Vill du ta bort '%1'?"},
    {"'%1' is write protected.\nDo you want to delete it anyway?",
     u"'%1' är skrivskyddad.\nVill du ta bort den ändå?"},
    // Fonts
    {"Select Font", u"Teckensnitt"},
    {"&Font", u"&Teckensnitt"},
    {"Font st&yle", u"St&il"},
    {"&Size", u"&Storlek"},
    {"Effects", u"Effekter"},
    {"Stri&keout", u"&Genomstruken"},
    {"&Underline", u"&Understruken"},
    {"Sample", u"Exempel"},
    {"Wr&iting System", u"S&kriftsystem"},
    {"Any", u"Alla"},
    // Colours
    {"Select Color", u"Färg"},
    {"&Basic colors", u"&Grundfärger"},
    {"&Custom colors", u"&Egna färger"},
    {"&Add to Custom Colors", u"&Lägg till bland egna färger"},
    {"&Pick Screen Color", u"&Hämta färg från skärmen"},
    {"Cursor at %1, %2\nPress ESC to cancel", u"Pekaren vid %1, %2\nAvbryt med Esc"},
    {"Hu&e:", u"&Nyans:"},
    {"&Sat:", u"&Mättnad:"},
    {"&Val:", u"L&jushet:"},
    {"&Red:", u"&Röd:"},
    {"&Green:", u"Gr&ön:"},
    {"Bl&ue:", u"&Blå:"},
    // Printing
    {"Print", u"Skriv ut"},
    {"&Print", u"&Skriv ut"},
    {"Printer", u"Skrivare"},
    {"&Name:", u"&Namn:"},
    {"P&roperties", u"&Egenskaper"},
    {"Printer Properties", u"Skrivaregenskaper"},
    {"Location:", u"Plats:"},
    {"Type:", u"Typ:"},
    {"Output &file:", u"&Fil:"},
    {"Print to File (PDF)", u"Skriv till fil (PDF)"},
    {"Print To File ...", u"Skriv till fil"},
    {"Local file", u"Lokal fil"},
    {"Write PDF file", u"Skapa PDF-fil"},
    {"%1 already exists.\nDo you want to overwrite it?", u"%1 finns redan.\nVill du ersätta den?"},
    {"&Options >>", u"&Alternativ >>"},
    {"&Options <<", u"&Alternativ <<"},
    {"Options", u"Alternativ"},
    {"Copies", u"Kopior"},
    {"Copies:", u"Kopior:"},
    {"Print range", u"Sidor"},
    {"Print all", u"Alla"},
    {"Pages", u"Sidor"},
    {"Pages from", u"Från sida"},
    {"to", u"till"},
    {"Output Settings", u"Utskrift"},
    {"Collate", u"Sortera"},
    {"Reverse", u"Omvänd ordning"},
    {"Color Mode", u"Färgläge"},
    {"Color", u"Färg"},
    {"Grayscale", u"Gråskala"},
    {"Double Sided Printing", u"Dubbelsidig utskrift"},
    {"Off", u"Av"},
    {"Long side binding", u"Vänd längs långsidan"},
    {"Short side binding", u"Vänd längs kortsidan"},
    {"Page", u"Sida"},
    {"Page Setup", u"Utskriftsformat"},
    {"Paper", u"Papper"},
    {"Page size:", u"Storlek:"},
    {"Paper source:", u"Källa:"},
    {"Width:", u"Bredd:"},
    {"Height:", u"Höjd:"},
    {"Orientation", u"Orientering"},
    {"Portrait", u"Stående"},
    {"Landscape", u"Liggande"},
    {"Reverse portrait", u"Omvänt stående"},
    {"Reverse landscape", u"Omvänt liggande"},
    {"Margins", u"Marginaler"},
    {"Millimeters (mm)", u"Millimeter (mm)"},
    {"Points (pt)", u"Punkter (pt)"},
    {"Inches (in)", u"Tum (in)"},
    {"Custom", u"Egen storlek"},
    {"Page Layout", u"Sidlayout"},
    {"Pages per sheet:", u"Sidor per ark:"},
    {"Page order:", u"Sidordning:"},
    {"Left to Right, Top to Bottom", u"Vänster till höger, uppifrån och ned"},
    {"Left to Right, Bottom to Top", u"Vänster till höger, nedifrån och upp"},
    {"Right to Left, Bottom to Top", u"Höger till vänster, nedifrån och upp"},
    {"Right to Left, Top to Bottom", u"Höger till vänster, uppifrån och ned"},
    {"Bottom to Top, Left to Right", u"Nedifrån och upp, vänster till höger"},
    {"Bottom to Top, Right to Left", u"Nedifrån och upp, höger till vänster"},
    {"Top to Bottom, Left to Right", u"Uppifrån och ned, vänster till höger"},
    {"Top to Bottom, Right to Left", u"Uppifrån och ned, höger till vänster"},
};

class SwedishTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* /*context*/, const char* source, const char* /*comment*/,
                      int /*count*/) const override {
        for (const Translation& entry : translations)
            if (entry.english == source)
                return QString::fromUtf16(entry.swedish);
        return {};
    }
};

}  // namespace

void translateToolkitToSwedish() {
    QCoreApplication::installTranslator(new SwedishTranslator(QCoreApplication::instance()));
}

}  // namespace morvalen
