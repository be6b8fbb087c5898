<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="10"/>
        <source>brevanto</source>
        <translation>brevanto</translation>
    </message>
</context>
</TS>
