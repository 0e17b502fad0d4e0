<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>WebPage</name>
    <message>
        <source>Seed</source>
        <translation>Ziarno</translation>
    </message>
    <message>
        <source>Use this seed</source>
        <translation>Użyj tego ziarna</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: the sheet stays as it was.</source>
        <extracomment>%1 is what the visitor gave as a seed, %2 the largest seed.</extracomment>
        <translation>Ziarno „%1” nie jest liczbą całkowitą od 0 do %2: arkusz pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which Korvellin needs.</source>
        <translation>Ta przeglądarka nie potrafi uruchomić WebAssembly, którego Korvellin potrzebuje.</translation>
    </message>
    <message>
        <source>Korvellin needs JavaScript and WebAssembly.</source>
        <translation>Korvellin potrzebuje JavaScriptu i WebAssembly.</translation>
    </message>
    <message>
        <source>Many names at once</source>
        <translation>Wiele imion i nazwisk naraz</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>The number of entries to make.</extracomment>
        <translation>Liczba wpisów</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The format of the lines of a name sheet, as plain text.</extracomment>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Names only</source>
        <extracomment>The format of each entry&apos;s full name (and secret name), one a line.</extracomment>
        <translation>Same imiona i nazwiska</translation>
    </message>
    <message>
        <source>TSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Either, drawn for each entry</source>
        <extracomment>Beside Male and Female: each entry draws its own gender.</extracomment>
        <translation>Dowolne, losowane dla każdego wpisu</translation>
    </message>
    <message>
        <source>Clean: no slurs or obscenities</source>
        <translation>Czyste: bez obelg i wulgaryzmów</translation>
    </message>
    <message>
        <source>No entry twice</source>
        <translation>Bez powtórzonych wpisów</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>In the empty seed field: a new seed is taken.</extracomment>
        <translation>nowe</translation>
    </message>
    <message>
        <source>First entry</source>
        <translation>Pierwszy wpis</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Entries made</source>
        <extracomment>The name of the progress bar.</extracomment>
        <translation>Utworzone wpisy</translation>
    </message>
    <message>
        <source>The number of entries &apos;%1&apos; is not a whole number from 1 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the number of entries, %2 the largest.</extracomment>
        <translation>Liczba wpisów „%1” nie jest liczbą całkowitą od 1 do %2: nic nie utworzono.</translation>
    </message>
    <message>
        <source>The first entry &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>%1 is what the visitor gave as the first entry, %2 the largest.</extracomment>
        <translation>Pierwszy wpis „%1” nie jest liczbą całkowitą od 0 do %2: nic nie utworzono.</translation>
    </message>
    <message>
        <source>The seed &apos;%1&apos; is not a whole number from 0 to %2: nothing was made.</source>
        <extracomment>As the sheet&apos;s bad seed: %1 is what the visitor gave, %2 the largest seed.</extracomment>
        <translation>Ziarno „%1” nie jest liczbą całkowitą od 0 do %2: nic nie utworzono.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was downloaded.</source>
        <translation>Anulowano: nic nie pobrano.</translation>
    </message>
    <message>
        <source>The batch could not be made: %1</source>
        <extracomment>%1 is the browser&apos;s own description of what went wrong.</extracomment>
        <translation>Nie udało się utworzyć wpisów: %1</translation>
    </message>
    <message>
        <source>People</source>
        <extracomment>The list of peoples whose names the sheet holds (the dwarves, elves, ...).</extracomment>
        <translation>Lud</translation>
    </message>
    <message>
        <source>Your own name set</source>
        <extracomment>A file input: a name set file of the visitor&apos;s own.</extracomment>
        <translation>Własny zestaw imion</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <extracomment>%1 is the name of the file the visitor picked.</extracomment>
        <translation>%1: nie można odczytać</translation>
    </message>
    <message numerus="yes">
        <source>%n entries downloaded (seed %1).</source>
        <extracomment>%n is the number of entries, %1 the seed that makes them again.</extracomment>
        <translation>
            <numerusform>Pobrano %n wpis (ziarno %1).</numerusform>
            <numerusform>Pobrano %n wpisy (ziarno %1).</numerusform>
            <numerusform>Pobrano %n wpisów (ziarno %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvellin::SheetError</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Nie udało się zapisać danych</translation>
    </message>
    <message>
        <source>Cannot start printing on the chosen printer</source>
        <translation>Nie można rozpocząć drukowania na wybranej drukarce</translation>
    </message>
    <message>
        <source>The print was stopped, but its job could not be withdrawn</source>
        <translation>Drukowanie przerwano, ale nie udało się wycofać zadania</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drukowanie nie powiodło się</translation>
    </message>
    <message>
        <source>The print system does not answer</source>
        <translation>System drukowania nie odpowiada</translation>
    </message>
    <message>
        <source>The printer takes no jobs now</source>
        <translation>Drukarka nie przyjmuje teraz zadań</translation>
    </message>
    <message>
        <source>The file is incomplete; what it held before is kept in %1</source>
        <translation>Plik jest niekompletny; jego poprzednia zawartość jest zachowana w %1</translation>
    </message>
    <message>
        <source>Cannot save over %1, which is not an ordinary file</source>
        <translation>Nie można nadpisać %1, ponieważ nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>Cannot write to the folder %1</source>
        <translation>Nie można zapisywać w folderze %1</translation>
    </message>
    <message>
        <source>The file is incomplete: %1</source>
        <translation>Plik jest niekompletny: %1</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::CommandRunner</name>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>Polecenie nie powiodło się z nieznanej przyczyny.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::PrintProgressDialog</name>
    <message>
        <source>Printing the names...</source>
        <translation>Drukowanie imion…</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::SheetEditor</name>
    <message>
        <source>The sheet cannot hold that much text</source>
        <translation>Arkusz imion i nazwisk nie pomieści tyle tekstu</translation>
    </message>
    <message numerus="yes">
        <source>The longest paragraph would be %Ln characters long.</source>
        <translation>
            <numerusform>Najdłuższy akapit miałby %Ln znak.</numerusform>
            <numerusform>Najdłuższy akapit miałby %Ln znaki.</numerusform>
            <numerusform>Najdłuższy akapit miałby %Ln znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln characters fit in one paragraph.</source>
        <translation>
            <numerusform>Akapit mieści najwyżej %Ln znak.</numerusform>
            <numerusform>Akapit mieści najwyżej %Ln znaki.</numerusform>
            <numerusform>Akapit mieści najwyżej %Ln znaków.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With it, the sheet would be about %Ln lines long.</source>
        <translation>
            <numerusform>Po dodaniu tego tekstu arkusz liczyłby w przybliżeniu %Ln wiersz.</numerusform>
            <numerusform>Po dodaniu tego tekstu arkusz liczyłby w przybliżeniu %Ln wiersze.</numerusform>
            <numerusform>Po dodaniu tego tekstu arkusz liczyłby w przybliżeniu %Ln wierszy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most about %Ln lines fit.</source>
        <translation>
            <numerusform>Arkusz mieści w przybliżeniu najwyżej %Ln wiersz.</numerusform>
            <numerusform>Arkusz mieści w przybliżeniu najwyżej %Ln wiersze.</numerusform>
            <numerusform>Arkusz mieści w przybliżeniu najwyżej %Ln wierszy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB can be pasted at once.</source>
        <translation>
            <numerusform>Naraz można wkleić najwyżej %Ln KB.</numerusform>
            <numerusform>Naraz można wkleić najwyżej %Ln KB.</numerusform>
            <numerusform>Naraz można wkleić najwyżej %Ln KB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This formatted text is %Ln KB.</source>
        <translation>
            <numerusform>Ten sformatowany tekst zajmuje %Ln KB.</numerusform>
            <numerusform>Ten sformatowany tekst zajmuje %Ln KB.</numerusform>
            <numerusform>Ten sformatowany tekst zajmuje %Ln KB.</numerusform>
        </translation>
    </message>
    <message>
        <source>The formatted text is too large to paste</source>
        <translation>Sformatowany tekst jest zbyt duży, by go wkleić</translation>
    </message>
    <message>
        <source>The text was pasted without its formatting</source>
        <translation>Tekst wklejono bez formatowania</translation>
    </message>
    <message numerus="yes">
        <source>Its formatting takes %Ln KB.</source>
        <translation>
            <numerusform>Jego formatowanie zajmuje %Ln KB.</numerusform>
            <numerusform>Jego formatowanie zajmuje %Ln KB.</numerusform>
            <numerusform>Jego formatowanie zajmuje %Ln KB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %Ln KB of formatting can be read at once.</source>
        <translation>
            <numerusform>Naraz można odczytać najwyżej %Ln KB formatowania.</numerusform>
            <numerusform>Naraz można odczytać najwyżej %Ln KB formatowania.</numerusform>
            <numerusform>Naraz można odczytać najwyżej %Ln KB formatowania.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvellin::ui::StockButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TForm1</name>
    <message>
        <source>Generate names</source>
        <translation>Generuj imiona i nazwiska</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfiguruj program Korvellin…</translation>
    </message>
    <message>
        <source>Configure program</source>
        <translation>Konfiguruj program Korvellin</translation>
    </message>
    <message>
        <source>Clear names</source>
        <translation>Wyczyść imiona i nazwiska</translation>
    </message>
    <message>
        <source>Erase names</source>
        <translation>Wyczyść imiona i nazwiska</translation>
    </message>
    <message>
        <source>Save names...</source>
        <translation>Zapisz imiona i nazwiska…</translation>
    </message>
    <message>
        <source>Save names</source>
        <translation>Zapisz imiona i nazwiska</translation>
    </message>
    <message>
        <source>Print names...</source>
        <translation>Drukuj imiona i nazwiska…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie Korvellin</translation>
    </message>
    <message>
        <source>Fille</source>
        <extracomment>The File menu; &quot;Fille&quot; is how the English has always spelt it.</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Print names</source>
        <translation>Drukuj imiona i nazwiska</translation>
    </message>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation>Pliki RTF (*.rtf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the name of the file.</extracomment>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Name sheet</source>
        <translation>Arkusz imion i nazwisk</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The title of the dialog that saves the sheet.</extracomment>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>That dialog&apos;s button that saves; &amp; marks its access key.</extracomment>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>A line in Dethek runes repeats the secret name above it</source>
        <translation>Wiersz zapisany runami Dethek powtarza sekretne imię z wiersza powyżej</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmAbout</name>
    <message>
        <source>Program first published at %1</source>
        <extracomment>%1 is the address of the web site.</extracomment>
        <translation>Program po raz pierwszy opublikowano na stronie %1</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>O programie Korvellin</translation>
    </message>
    <message>
        <source>by</source>
        <extracomment>Between the program&apos;s name and its author&apos;s, each on a line of its own.</extracomment>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Ostrevane maintained that all dwarves have a secret name that they disclose only to others of the same race.   It is common for them to call others by this secret name when people of a different race are out of earshot.</source>
        <translation>Ostrevane utrzymywał, że każdy krasnolud ma sekretne imię, które wyjawia jedynie przedstawicielom własnej rasy.   Gdy nikt z innej rasy nie może ich usłyszeć, krasnoludy chętnie zwracają się do siebie sekretnymi imionami.</translation>
    </message>
    <message>
        <source>This program, therefore,  includes a facility which allows this secret name to be generated and displayed in Dethek   After all, who am I to argue with such a man.</source>
        <translation>Dlatego ten program potrafi także wygenerować sekretne imię i zapisać je runami Dethek.   Bo kimże ja jestem, by spierać się z takim człowiekiem?</translation>
    </message>
    <message>
        <source>Portrait of a dwarf</source>
        <translation>Portret krasnoluda</translation>
    </message>
    <message>
        <source>A dwarf in a horned helmet, with a long braided red-brown beard</source>
        <translation>Krasnolud w rogatym hełmie, z długą, zaplecioną rudobrązową brodą</translation>
    </message>
    <message>
        <source>the Korvellin developers</source>
        <extracomment>The author when the build names none, on a line of its own below &quot;by&quot;, which it continues.</extracomment>
        <translation>zespół programu Korvellin</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfigure</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja programu Korvellin</translation>
    </message>
    <message>
        <source>  Options   </source>
        <extracomment>Keep the spaces around the word: the design pads the title with them.</extracomment>
        <translation>  Opcje   </translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Męskie</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Żeńskie</translation>
    </message>
    <message>
        <source>Generate secret names</source>
        <translation>Generuj sekretne imiona</translation>
    </message>
    <message>
        <source>Show translation in Dethek</source>
        <translation>Pokaż zapis runami Dethek</translation>
    </message>
    <message>
        <source>In order to see the secret name in Dethek, you must have the font installed on your computer.   This font is included with the standard distribution of this program</source>
        <translation>Aby zobaczyć sekretne imię zapisane runami Dethek, musisz mieć zainstalowaną czcionkę Dethek.   Jest ona dołączona do standardowej wersji programu.</translation>
    </message>
</context>
<context>
    <name>korvellin::ui::TfrmConfirm</name>
    <message>
        <source>Confirmation required ...</source>
        <translation>Wymagane potwierdzenie…</translation>
    </message>
    <message>
        <source>Confirmation of this action is required</source>
        <translation>Ta czynność wymaga potwierdzenia</translation>
    </message>
    <message>
        <source>Please confirm that you wish to clear the current list of names</source>
        <translation>Potwierdź, że chcesz wyczyścić bieżącą listę imion i nazwisk</translation>
    </message>
    <message>
        <source>Any unsaved data will be lost</source>
        <translation>Niezapisane dane zostaną utracone</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please confirm that you wish to exit the program</source>
        <translation>Potwierdź, że chcesz zakończyć program</translation>
    </message>
</context>
</TS>
