// Qt ships no Swedish for its own widgets, so the texts that our users can meet are here.
#include "platform/SwedishTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <string_view>

namespace morvalen {
namespace {

// One row of a lookup table. Both members refer to string literals, which live as long as the
// program, so rows own nothing and the tables can be built at compile time. The same type serves
// two tables that are read differently: in `translations` the English is a whole text, in
// `paperNameStarts` only the beginning of one.
struct Translation {
    // Compared character by character, so case, ampersands, trailing blanks and line breaks all
    // count. That is why "Cancel" and "&Cancel" have a row each, as have "Scroll left" and "Scroll
    // Left", and why "Show " keeps its blank.
    std::string_view english;
    // UTF-16 that must end in a zero unit: `QString::fromUtf16` is called without a length and
    // reads up to the terminator.
    const char16_t* swedish;
};

// Searched from the top, and the first row that matches wins, so a second row with the same
// English would never be reached. The context is not part of a row: one English text has one
// Swedish text in whichever dialog it appears. Placeholders such as %1 must survive in the
// Swedish, because Qt fills them in after the lookup. An ampersand marks the access key and may
// move to another letter, as in "K&opiera" and "K&listra in". English literals written in several
// pieces are joined before they are compared, so the blanks at the seams matter.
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
    {"Save All", u"Spara alla"},
    {"Yes to &All", u"Ja till a&lla"},
    {"N&o to All", u"Nej &till alla"},
    {"Discard", u"Förkasta"},
    {"Apply", u"Verkställ"},
    {"Reset", u"Återställ"},
    {"Restore Defaults", u"Återställ standardvärden"},
    {"Show Details...", u"Visa detaljer..."},
    {"Hide Details...", u"Dölj detaljer..."},
    // Edit fields and scroll bars
    {"&Undo", u"&Ångra"},
    {"&Redo", u"&Gör om"},
    {"Cu&t", u"&Klipp ut"},
    {"&Copy", u"K&opiera"},
    {"&Paste", u"K&listra in"},
    {"Delete", u"Ta bort"},
    {"Select All", u"Markera allt"},
    {"&Select All", u"&Markera allt"},
    {"&Step up", u"Stega &upp"},
    {"Step &down", u"Stega &ned"},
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
    {"Scroll Left", u"Rulla åt vänster"},
    {"Scroll Right", u"Rulla åt höger"},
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
    {"Could not delete directory.", u"Det gick inte att ta bort mappen."},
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
    {"Latin", u"Latinsk"},
    {"Greek", u"Grekisk"},
    {"Cyrillic", u"Kyrillisk"},
    {"Armenian", u"Armenisk"},
    {"Hebrew", u"Hebreisk"},
    {"Arabic", u"Arabisk"},
    {"Syriac", u"Syrisk"},
    {"Bengali", u"Bengalisk"},
    {"Tamil", u"Tamilsk"},
    {"Sinhala", u"Singalesisk"},
    {"Thai", u"Thailändsk"},
    {"Lao", u"Laotisk"},
    {"Tibetan", u"Tibetansk"},
    {"Myanmar", u"Burmesisk"},
    {"Georgian", u"Georgisk"},
    {"Simplified Chinese", u"Förenklad kinesisk"},
    {"Traditional Chinese", u"Traditionell kinesisk"},
    {"Japanese", u"Japansk"},
    {"Korean", u"Koreansk"},
    {"Vietnamese", u"Vietnamesisk"},
    {"Symbol", u"Symboler"},
    {"Runic", u"Runor"},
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
    {"&HTML:", u"H&TML:"},
    {"A&lpha channel:", u"Alfa&kanal:"},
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
    {"%1 is a directory.\nPlease choose a different file name.", u"%1 är en mapp.\nVälj ett annat filnamn."},
    {"File %1 is not writable.\nPlease choose a different file name.",
     u"Det går inte att skriva till filen %1.\nVälj ett annat filnamn."},
    {"&Options >>", u"&Alternativ >>"},
    {"&Options <<", u"&Alternativ <<"},
    {"Options", u"Alternativ"},
    {"Copies", u"Kopior"},
    {"Copies:", u"Kopior:"},
    {"Print range", u"Sidor"},
    {"Print all", u"Alla"},
    {"Pages", u"Sidor"},
    {"Pages from", u"Från sida"},
    {"Current Page", u"Aktuell sida"},
    {"Selection", u"Markering"},
    {"Page Set:", u"Sidurval:"},
    {"All Pages", u"Alla sidor"},
    {"Odd Pages", u"Udda sidor"},
    {"Even Pages", u"Jämna sidor"},
    {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"Ange sidor eller intervall åtskilda med kommatecken. Ett intervall är två tal med ett bindestreck "
     u"emellan. Till exempel skriver 3,5-7,9 ut sidorna 3, 5, 6, 7 och 9."},
    {"%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
     "ranges "
     "and make sure ranges do not intersect with each other.",
     u"%1 är felaktigt skrivet. Skilj sidor och intervall åt med ',', ange ett intervall med '-' och se till "
     u"att inga intervall överlappar varandra."},
    {"Invalid Pages Definition", u"Felaktigt sidurval"},
    {"Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease turn one of those options "
     "off.",
     u"Alternativen 'Sidor per ark' och 'Sidurval' kan inte användas samtidigt.\nStäng av det ena."},
    {"Preview", u"Förhandsgranska"},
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
    {"Duplex Settings Conflicts", u"Motstridiga inställningar för dubbelsidig utskrift"},
    {"There are conflicts in duplex settings. Do you want to fix them?",
     u"Inställningarna för dubbelsidig utskrift strider mot varandra. Vill du rätta dem?"},
    {"Job Options", u"Jobbalternativ"},
    {"Job Control", u"Utskriftsjobb"},
    {"Scheduled printing:", u"Schemalagd utskrift:"},
    {"Print Immediately", u"Skriv ut genast"},
    {"Hold Indefinitely", u"Vänta tills vidare"},
    {"Day (06:00 to 17:59)", u"Dag (06:00 till 17:59)"},
    {"Night (18:00 to 05:59)", u"Natt (18:00 till 05:59)"},
    {"Second Shift (16:00 to 23:59)", u"Andra skiftet (16:00 till 23:59)"},
    {"Third Shift (00:00 to 07:59)", u"Tredje skiftet (00:00 till 07:59)"},
    {"Weekend (Saturday to Sunday)", u"Helg (lördag till söndag)"},
    {"Specific Time", u"Viss tid"},
    {"Billing information:", u"Debiteringsinformation:"},
    {"Job priority:", u"Prioritet:"},
    {"Banner Pages", u"Försättsblad"},
    {"Start:", u"Först:"},
    {"End:", u"Sist:"},
    {"None", u"Inget"},
    {"Unclassified", u"Ej sekretessbelagt"},
    {"Confidential", u"Konfidentiellt"},
    {"Classified", u"Sekretessbelagt"},
    {"Secret", u"Hemligt"},
    {"Top Secret", u"Kvalificerat hemligt"},
    {"Advanced", u"Avancerat"},
    {"There are conflicts in some options. Please fix them.",
     u"Några alternativ strider mot varandra. Rätta dem."},
    {"Advanced Option Conflicts", u"Motstridiga alternativ"},
    {"There are conflicts in some advanced options. Do you want to fix them?",
     u"Några avancerade alternativ strider mot varandra. Vill du rätta dem?"},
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
    {"Page Setup Conflicts", u"Motstridiga sidinställningar"},
    {"There are conflicts in page setup options. Do you want to fix them?",
     u"Sidinställningarna strider mot varandra. Vill du rätta dem?"},
    {"Margins", u"Marginaler"},
    {"top margin", u"Övre marginal"},
    {"left margin", u"Vänster marginal"},
    {"right margin", u"Höger marginal"},
    {"bottom margin", u"Nedre marginal"},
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

// Paper names are mostly names, the same in Swedish ("Letter", "A4 Extra", "JIS B5"); only the ones that
// begin with a common noun change, and the rest of the name stays.
constexpr Translation paperNameStarts[] = {
    {"Envelope ", u"Kuvert "},
    {"Double Postcard", u"Dubbelt vykort"},
    {"Postcard", u"Vykort"},
    {"Fan-fold US", u"Löpande papper US"},
    {"Fan-fold German", u"Löpande papper, tyskt"},
};

// Swaps a known beginning for its Swedish and appends the rest unchanged. For "Envelope C5" the
// start "Envelope " is 9 characters with its blank, so `substr(9)` leaves "C5" and the result is
// "Kuvert C5". When the start is the whole name, as with "Postcard", the rest is empty and only
// the Swedish remains.
QString paperName(std::string_view english) {
    // The first start that fits ends the search. None of the present starts is the beginning of
    // another, so their order makes no difference; "Double Postcard" does not begin with
    // "Postcard". A new start that extends an existing one would have to stand before it, or the
    // shorter one would take its names.
    for (const auto& [start, swedish] : paperNameStarts)
        if (english.starts_with(start))
            return QString::fromUtf16(swedish) + QString::fromUtf8(english.substr(start.size()));
    // A name such as "A4" fits no start and gives a null string, which `translate` passes on so
    // that Qt keeps the English name.
    return {};
}

// A translator that answers from the tables above instead of from a loaded translation file. Once
// installed, it is asked by `QCoreApplication::translate` for each text that goes through Qt's
// translation, the application's own `tr` texts included, so a row for "Open" applies there as
// well. It keeps no state of its own, and a lookup changes nothing.
class SwedishTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // The base class calls itself empty until translation data has been loaded, which never
    // happens here. `installTranslator` sends no language change event for an empty translator, so
    // widgets that already exist would not be told to fetch their texts again.
    bool isEmpty() const override { return false; }

    // Tries the table of whole texts first and the paper names second. The disambiguating comment
    // and the count are ignored, so two uses of one English text cannot be told apart and there
    // are no separate plural forms. Because the table comes first, a page size called "Custom"
    // gets "Egen storlek" and never reaches `paperName`.
    QString translate(const char* context, const char* source, const char* /*comment*/,
                      int /*count*/) const override {
        // The comparison below builds a `string_view` from `source`, which is undefined for a null
        // pointer.
        if (!source)
            return {};
        // A plain scan that compares whole texts, so "Print" does not match the row for "Printer".
        // A text without a row costs one pass through the entire table.
        for (const Translation& entry : translations)
            if (entry.english == source)
                return QString::fromUtf16(entry.swedish);
        // Matching by beginning is limited to Qt's page size names. In another context a text that
        // merely starts with "Envelope " or "Postcard" would otherwise come out half translated.
        // The null check must come before the `string_view` is made from `context`.
        if (context && std::string_view(context) == "QPageSize")
            return paperName(source);
        // Null, and not just empty, means that there is no translation here: Qt then asks the
        // translators installed earlier and finally shows the English source. An empty but
        // non-null string would be taken as the translation and leave the text blank.
        return {};
    }
};

}  // namespace

// One call is enough. Each further call would install another translator with the same tables,
// which changes no text but makes every lookup that finds nothing scan them once more.
void translateToolkitToSwedish() {
    // `installTranslator` does not take ownership, so the application object is made the parent
    // and deletes the translator along with its other children. The parent is read at this moment,
    // which is why the application must have been created before the call.
    QCoreApplication::installTranslator(new SwedishTranslator(QCoreApplication::instance()));
}

}  // namespace morvalen
