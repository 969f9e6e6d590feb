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
        <source>it is larger than %1 MiB</source>
        <translation>plik jest większy niż %1 MiB</translation>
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
</context>
</TS>
