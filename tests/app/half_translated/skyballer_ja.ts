<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Skyballer developers -->
<!-- SPDX-License-Identifier: MIT -->
<!-- A Japanese catalogue half done: one word translated, one left empty, one unfinished. -->
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Player %1 fire</source>
        <translation>プレイヤー%1 はっしゃ</translation>
    </message>
    <message>
        <source>Player %1 speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Player %1 angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
