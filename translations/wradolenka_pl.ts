<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;wradolenka --help&apos;.</source>
        <translation>Więcej informacji: „wradolenka --help”.</translation>
    </message>
    <message>
        <source>Usage: wradolenka [--words FILE [--all-left-out] | --help | --version]
Wradolenka, a Polish word-guessing game of the hangman kind. Without options it
opens its main menu.

The scores are kept in the folder the game is started in when that holds a
high-score table (High1.txt, High2.txt or High3.txt), and otherwise in
$XDG_DATA_HOME/wradolenka or ~/.local/share/wradolenka, here:
  %1

  -w, --words FILE    play the words of FILE: one a line, 5, 6 or 7 letters
                      (A to Z and the Polish letters) for Easy, Medium or
                      Hard; a difficulty with fewer than 12 plays its own.
                      In a list of words in lower case, names and
                      abbreviations (a capital letter) are left out, so a
                      dictionary plays: Debian&apos;s wpolish package gives one,
                      --words /usr/share/dict/polish. Without this option
                      the game plays slowa.txt in the score folder, if it
                      is there.
      --all-left-out  with --words: name every line left out of the list,
                      not only the first ten of each kind
  -h, --help          print this help and exit
  -v, --version       print the version and exit

The manual: man 6 wradolenka
</source>
        <translation>Użycie: wradolenka [--words PLIK [--all-left-out] | --help | --version]
Wradolenka, polska gra w zgadywanie słów w rodzaju wisielca. Bez opcji otwiera
swoje menu główne.

Wyniki są przechowywane w folderze, w którym gra została uruchomiona, jeśli
jest w nim tabela wyników (High1.txt, High2.txt lub High3.txt), a w przeciwnym
razie w $XDG_DATA_HOME/wradolenka lub ~/.local/share/wradolenka, tutaj:
  %1

  -w, --words PLIK    gra słowami z PLIKU: jedno w wierszu, 5, 6 lub 7 liter
                      (od A do Z i polskie litery) dla poziomów Łatwy, Średni
                      i Trudny; poziom, który dostanie mniej niż 12 słów,
                      gra własnymi. Na liście słów pisanych małymi literami
                      nazwy własne i skróty (z wielką literą) są pomijane,
                      więc gra też słownikiem: daje go pakiet wpolish
                      Debiana, --words /usr/share/dict/polish. Bez tej opcji
                      gra słowami z pliku slowa.txt w folderze wyników, jeśli
                      tam jest.
      --all-left-out  z --words: wymienia każdy pominięty wiersz listy, nie
                      tylko pierwszych dziesięć każdego rodzaju
  -h, --help          wypisuje tę pomoc i kończy działanie
  -v, --version       wypisuje wersję i kończy działanie

Podręcznik: man 6 wradolenka
</translation>
    </message>
    <message>
        <source>(no home folder found)</source>
        <translation>(nie znaleziono folderu domowego)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>--all-left-out goes with --words FILE: it names every line left out of that list</source>
        <translation>--all-left-out działa razem z --words PLIK: wymienia każdy wiersz pominięty na tej liście</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to open the game window on (is DISPLAY or WAYLAND_DISPLAY set?)</source>
        <translation>brak ekranu, na którym można otworzyć okno gry (czy DISPLAY lub WAYLAND_DISPLAY są ustawione?)</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is not text (it holds a NUL byte)</source>
        <translation>to nie jest plik tekstowy (zawiera bajt NUL)</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>brak uprawnień do odczytu</translation>
    </message>
    <message>
        <source>read error (%1)</source>
        <translation>błąd odczytu (%1)</translation>
    </message>
    <message>
        <source>cannot read the word list &apos;%1&apos;: %2</source>
        <translation>nie można odczytać listy słów „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read the word list &apos;%1&apos;: %2. The game plays its own words.</source>
        <translation>Nie można odczytać listy słów „%1”: %2. Gra używa własnych słów.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>spacja</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>twarda spacja</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>wąska twarda spacja</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>spacja cyfrowa</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>miękki łącznik</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>spacja o zerowej szerokości</translation>
    </message>
    <message>
        <source>a zero-width non-joiner</source>
        <translation>rozdzielacz o zerowej szerokości</translation>
    </message>
    <message>
        <source>a zero-width joiner</source>
        <translation>łącznik o zerowej szerokości</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>łącznik wyrazów</translation>
    </message>
    <message>
        <source>a byte-order mark</source>
        <translation>znacznik kolejności bajtów</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>znacznik kierunku od lewej do prawej</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>znacznik kierunku od prawej do lewej</translation>
    </message>
    <message>
        <source>%1 is not a letter A to Z or a Polish letter</source>
        <translation>%1 nie jest literą od A do Z ani polską literą</translation>
    </message>
    <message>
        <source>the invisible character U+%1</source>
        <translation>niewidoczny znak U+%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a letter A to Z or a Polish letter</source>
        <translation>znak „%1” nie jest literą od A do Z ani polską literą</translation>
    </message>
    <message>
        <source>it is larger than %1 GiB</source>
        <translation>plik jest większy niż %1 GiB</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;</source>
        <translation>%1 „%2”</translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1</source>
        <translation>
            <numerusform>wiersz %1</numerusform>
            <numerusform>wiersze %1</numerusform>
            <numerusform>wiersze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a word list in %2</source>
        <translation>%1: lista słów w kodowaniu %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 plays the %n word(s) of the list</source>
        <translation>
            <numerusform>%1: %n słowo z listy</numerusform>
            <numerusform>%1: %n słowa z listy</numerusform>
            <numerusform>%1: %n słów z listy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plays its own words: the list has %n word(s) of %2 letters, %3 are needed</source>
        <translation>
            <numerusform>%1: słowa gry (na liście jest %n słowo z %2 liter, potrzeba co najmniej %3)</numerusform>
            <numerusform>%1: słowa gry (na liście są %n słowa z %2 liter, potrzeba co najmniej %3)</numerusform>
            <numerusform>%1: słowa gry (na liście jest %n słów z %2 liter, potrzeba co najmniej %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not a word:</source>
        <translation>
            <numerusform>%n wiersz nie jest słowem:</numerusform>
            <numerusform>%n wiersze nie są słowami:</numerusform>
            <numerusform>%n wierszy nie jest słowami:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 &apos;%2&apos;: %3</source>
        <translation>wiersz %1 „%2”: %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) shorter than %1 letters: %2</source>
        <translation>
            <numerusform>%n słowo krótsze niż %1 liter: %2</numerusform>
            <numerusform>%n słowa krótsze niż %1 liter: %2</numerusform>
            <numerusform>%n słów krótszych niż %1 liter: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) longer than %1 letters: %2</source>
        <translation>
            <numerusform>%n słowo dłuższe niż %1 liter: %2</numerusform>
            <numerusform>%n słowa dłuższe niż %1 liter: %2</numerusform>
            <numerusform>%n słów dłuższych niż %1 liter: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) or abbreviation(s): %1</source>
        <translation>
            <numerusform>%n nazwa własna lub skrót: %1</numerusform>
            <numerusform>%n nazwy własne i skróty: %1</numerusform>
            <numerusform>%n nazw własnych i skrótów: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--all-left-out names every line left out</source>
        <translation>--all-left-out wymieni każdy pominięty wiersz</translation>
    </message>
    <message>
        <source>Every line left out is named by: wradolenka --words &apos;%1&apos; --all-left-out</source>
        <translation>Każdy pominięty wiersz wymieni polecenie: wradolenka --words &apos;%1&apos; --all-left-out</translation>
    </message>
</context>
</TS>
