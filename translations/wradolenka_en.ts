<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>WordList</name>
    <message numerus="yes">
        <source>line(s) %1</source>
        <translation>
            <numerusform>line %1</numerusform>
            <numerusform>lines %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plays the %n word(s) of the list</source>
        <translation>
            <numerusform>%1 plays the %n word of the list</numerusform>
            <numerusform>%1 plays the %n words of the list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 plays its own words: the list has %n word(s) of %2 letters, %3 are needed</source>
        <translation>
            <numerusform>%1 plays its own words: the list has %n word of %2 letters, %3 are needed</numerusform>
            <numerusform>%1 plays its own words: the list has %n words of %2 letters, %3 are needed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not a word:</source>
        <translation>
            <numerusform>%n line is not a word:</numerusform>
            <numerusform>%n lines are not a word:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) shorter than %1 letters: %2</source>
        <translation>
            <numerusform>%n word shorter than %1 letters: %2</numerusform>
            <numerusform>%n words shorter than %1 letters: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) longer than %1 letters: %2</source>
        <translation>
            <numerusform>%n word longer than %1 letters: %2</numerusform>
            <numerusform>%n words longer than %1 letters: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) or abbreviation(s): %1</source>
        <translation>
            <numerusform>%n name or abbreviation: %1</numerusform>
            <numerusform>%n names and abbreviations: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
