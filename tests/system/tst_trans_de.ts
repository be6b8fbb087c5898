<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Greeting</name>
    <message>
        <source>Start tanning</source>
        <translation>Besonnung starten</translation>
    </message>
</context>
<context>
    <name>CANinterface</name>
    <message>
        <source>code changed</source>
        <translation>Code geändert</translation>
    </message>
</context>
</TS>
