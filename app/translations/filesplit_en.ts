<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>frmSplit</name>
    <message>
        <source>Varnek文件分割器 V1.0</source>
        <translation>Varnek File Splitter V1.0</translation>
    </message>
    <message>
        <source>分割文件</source>
        <translation>Split a file</translation>
    </message>
    <message>
        <source>分割文件大小</source>
        <translation>Piece size</translation>
    </message>
    <message>
        <source>&amp;打开文件    </source>
        <translation>&amp;Open file</translation>
    </message>
    <message>
        <source>Open the file to Split</source>
        <translation>Open the file to Split</translation>
    </message>
    <message>
        <source>&amp;分割文件     </source>
        <translation>&amp;Split</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;关于  </source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Version information</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>&amp;退出  </source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Open the File to split</source>
        <translation>Open the File to split</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>All Files</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source> Please wait . . .</source>
        <translation> Please wait . . .</translation>
    </message>
    <message>
        <source>Splitting file in progress; Please wait . . .</source>
        <translation>Splitting file in progress; Please wait . . .</translation>
    </message>
    <message>
        <source>status log</source>
        <translation>status log</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Log _ status</source>
        <translation>Log _ status</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 version :  %2.%3  Build :  %4</source>
        <translation>%1 version :  %2.%3  Build :  %4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>JoinLog</name>
    <message>
        <source>找不到 %1</source>
        <translation>There is no %1</translation>
    </message>
    <message>
        <source>合并后的文件 %1 已创建于 %2</source>
        <translation>Joined file %1 created in %2</translation>
    </message>
    <message>
        <source>正在合并文件，请稍候 . . .</source>
        <translation>Joining files in progress; Please wait . . .</translation>
    </message>
    <message>
        <source>正在合并 %1 个分割文件为 %2，并以 SHA256SUMS 校验 . . .</source>
        <translation>Joining %1 split files into %2, checked against SHA256SUMS . . .</translation>
    </message>
    <message>
        <source>正在合并 %1 个分割文件为 %2 . . .</source>
        <translation>Joining %1 split files into %2 . . .</translation>
    </message>
    <message>
        <source>分割文件 %1  已合并  %2 字节</source>
        <translation>Split file %1  joined  %2 Bytes</translation>
    </message>
    <message>
        <source>每个分割文件及合并后的文件均与 SHA256SUMS 相符</source>
        <translation>Every piece and the joined file match SHA256SUMS</translation>
    </message>
    <message>
        <source>全部 %1 个分割文件的长度无误</source>
        <translation>All %1 split files have the lengths the split writes</translation>
    </message>
    <message>
        <source>合并中止</source>
        <translation>Join Aborted</translation>
    </message>
    <message>
        <source>合并分割文件</source>
        <translation>Join the pieces</translation>
    </message>
</context>
</TS>
