// The listing element: a PHP folder walker that writes nested lists at request time.
#include "PhpLiteral.h"

#include "extension/TesseraExtension.h"

#include <vector>

namespace
{
// The file types as the PHP array's items: lower-cased, trimmed, quoted; empty fields after the
// last non-empty one are dropped, so "jpg,pdf, ," gives "jpg","pdf".
CString FileTypeList(const CString& setting)
{
    std::vector<CString> fields(1);
    for (WCHAR ch : setting.View())
    {
        if (ch == u',')
            fields.emplace_back();
        else
            fields.back() += ch;
    }
    for (CString& field : fields)
        field.MakeLower().Trim();
    while (!fields.empty() && fields.back().IsEmpty())
        fields.pop_back();

    CString list;
    for (const CString& field : fields)
    {
        if (!list.IsEmpty())
            list += u',';
        list += u"\"" + EscapePhpDoubleQuoted(field) + u"\"";
    }
    return list;
}

class ScriptWriter
{
public:
    void Line(int indent, const CString& text) { m_text += CString(u' ', indent) + text + u"\r\n"; }
    CString Take() { return std::move(m_text); }

private:
    CString m_text;
};
} // namespace

// Each listing has its own walker function (named after its identifier), so two listings with
// different settings can share a page. The walker never enters a folder it is already inside
// (symbolic-link loops), skips folders it cannot read and a folder setting that names a file (scandir
// would warn), and encodes each path segment of a link.
CString CTesseraExtension::GetHtml(const WCHAR*)
{
    m_strFolder.Replace(u'\\', u'/');
    CString folder = m_strFolder;
    folder.TrimRight(u'/');

    CString target;
    if (!m_strTarget.IsEmpty())
        target = u" target=\\\"" + EscapePhpDoubleQuoted(EscapeHtml(m_strTarget)) + u"\\\"";

    ScriptWriter script;
    script.Line(0, u"<ul id=\"$ID$\">");
    script.Line(0, u"<?php");
    script.Line(3, u"function displayDirContents_$ID$($dir, $walking = array())");
    script.Line(3, u"{");
    script.Line(6, u"$ext_to_show = array(" + FileTypeList(m_strFileTypes) + u");");
    script.Line(6, u"$files = is_dir($dir) && is_readable($dir) ? scandir($dir) : false;");
    script.Line(6, u"if ($files === false)");
    script.Line(6, u"{");
    script.Line(9, u"return;");
    script.Line(6, u"}");
    script.Line(6, u"$walking[] = realpath($dir);");
    script.Line(6, u"foreach($files as $file) ");
    script.Line(6, u"{");
    script.Line(9, u"if ($file == '.' || $file == '..')");
    script.Line(9, u"{");
    script.Line(12, u"continue;");
    script.Line(9, u"}");
    script.Line(9, u"if (is_dir($dir . '/' . $file))");
    script.Line(9, u"{");
    script.Line(12, u"echo \"<li><a href=\\\"#\\\">\" . htmlspecialchars($file) . \"</a>\";");
    script.Line(12, m_bExpandTree ? u"echo \"<ul class=\\\"open\\\">\\r\\n\";" : u"echo \"<ul>\\r\\n\";");
    script.Line(12, u"if (!in_array(realpath($dir . '/' . $file), $walking, true))");
    script.Line(12, u"{");
    script.Line(15, u"displayDirContents_$ID$($dir . '/' . $file, $walking);");
    script.Line(12, u"}");
    script.Line(12, u"echo \"</ul>\\r\\n\";");
    script.Line(12, u"echo \"</li>\\r\\n\";");
    script.Line(9, u"}");
    script.Line(9, u"else");
    script.Line(9, u"{");
    script.Line(12, u"$ext = pathinfo($dir . '/' . $file);");
    script.Line(12, u"$extension = isset($ext['extension']) ? $ext['extension'] : '';");
    script.Line(12, u"if (in_array(strtolower($extension), $ext_to_show, true))");
    script.Line(12, u"{");
    script.Line(15, u"$href = implode('/', array_map('rawurlencode', explode('/', $dir . '/' . $file)));");
    script.Line(15, u"echo \"<li><a href=\\\"\" . htmlspecialchars($href) . \"\\\"" + target +
                        u">\" . htmlspecialchars($file) . \"</a></li>\\r\\n\";");
    script.Line(12, u"}");
    script.Line(9, u"}");
    script.Line(6, u"}");
    script.Line(3, u"}");
    script.Line(3, u"displayDirContents_$ID$('" + EscapePhpSingleQuoted(folder) + u"');");
    script.Line(0, u"?>");
    script.Line(0, u"</ul>");
    return script.Take();
}
