<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Start battle</source>
        <translation>たたかいを はじめる</translation>
    </message>
    <message>
        <source>Starts a new battle when none is in progress</source>
        <translation>たたかいの さいちゅうで なければ、あたらしい たたかいを はじめます</translation>
    </message>
    <message>
        <source>Skyballer</source>
        <translation>スカイボーラー</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 から %2</translation>
    </message>
    <message>
        <source>Battlefield</source>
        <translation>せんじょう</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>ここを クリック。</translation>
    </message>
    <message>
        <source>Player %1 speed</source>
        <translation>プレイヤー%1 しょそく</translation>
    </message>
    <message>
        <source>Player %1 angle</source>
        <translation>プレイヤー%1 かくど</translation>
    </message>
    <message>
        <source>Player %1 fire</source>
        <translation>プレイヤー%1 はっしゃ</translation>
    </message>
    <message>
        <source>Player %1 wins</source>
        <translation>プレイヤー%1 かちかず</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>ふうりょく</translation>
    </message>
</context>
<context>
    <name>BattleDescription</name>
    <message>
        <source>on low ground</source>
        <translation>ひくい じめん</translation>
    </message>
    <message>
        <source>on a low hill</source>
        <translation>ひくい おか</translation>
    </message>
    <message>
        <source>on a hill</source>
        <translation>おか</translation>
    </message>
    <message>
        <source>on a high hill</source>
        <translation>たかい おか</translation>
    </message>
    <message>
        <source>%1&apos;s tank stands %2 at column %3, %4, %5 pixels above the bottom.</source>
        <translation>%1の せんしゃは %2、%3れつめ、%4の うえ、したから %5ピクセルの たかさに います。</translation>
    </message>
    <message>
        <source>left</source>
        <translation>ひだりがわ</translation>
    </message>
    <message>
        <source>right</source>
        <translation>みぎがわ</translation>
    </message>
    <message>
        <source>%1 columns short of %2&apos;s tank</source>
        <translation>%2の せんしゃの %1れつ てまえ</translation>
    </message>
    <message>
        <source>%1 columns past %2&apos;s tank</source>
        <translation>%2の せんしゃの %1れつ むこう</translation>
    </message>
    <message>
        <source>right below %1&apos;s tank</source>
        <translation>%1の せんしゃと おなじ れつ</translation>
    </message>
    <message>
        <source>%1&apos;s shot hit its own tank.</source>
        <translation>%1の たまは じぶんの せんしゃに あたりました。</translation>
    </message>
    <message>
        <source>%1&apos;s shot hit %2&apos;s tank.</source>
        <translation>%1の たまは %2の せんしゃに あたりました。</translation>
    </message>
    <message>
        <source>%1&apos;s shot dug a crater at column %2, %3.</source>
        <translation>%1の たまは %2れつめに あなを あけました。%3です。</translation>
    </message>
    <message>
        <source>beyond the left edge</source>
        <translation>ひだりの はしの そと</translation>
    </message>
    <message>
        <source>beyond the right edge</source>
        <translation>みぎの はしの そと</translation>
    </message>
    <message>
        <source>at column %1</source>
        <translation>%1れつめ</translation>
    </message>
    <message>
        <source>%1&apos;s shot left the field through the bottom %2, %3.</source>
        <translation>%1の たまは %2で したへ きえました。%3です。</translation>
    </message>
    <message>
        <source>Wins: %1 %2, %3 %4.</source>
        <translation>かちかずは %1が %2、%3が %4。</translation>
    </message>
    <message>
        <source>Player%1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>No wind.</source>
        <translation>むふう。</translation>
    </message>
    <message>
        <source>Wind %1 to the left.</source>
        <translation>かぜは ひだりへ %1。</translation>
    </message>
    <message>
        <source>Wind %1 to the right.</source>
        <translation>かぜは みぎへ %1。</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1の ばん</translation>
    </message>
    <message>
        <source>Player %1 Win!!</source>
        <translation>プレイヤー%1の かち!!</translation>
    </message>
    <message>
        <source>Title screen. A click on the picture starts a battle.</source>
        <translation>タイトルがめん。えを クリックすると たたかいが はじまります。</translation>
    </message>
    <message>
        <source>A click on the picture starts the next battle, in which %1 fires first.</source>
        <translation>えを クリックすると つぎの たたかいが はじまり、%1が さきに うちます。</translation>
    </message>
    <message>
        <source>New battle.</source>
        <translation>あたらしい たたかい。</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>IntText</name>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; は せいすうでは ありません</translation>
    </message>
</context>
</TS>
