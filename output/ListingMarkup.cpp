// The listing element: a PHP folder walker that writes nested lists at request time.
#include "PhpLiteral.h"
#include "TextTemplate.h"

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

// Each listing has its own walker function (named after its identifier), so two listings with
// different settings can share a page. The walker never enters a folder it is already inside
// (symbolic-link loops), skips folders it cannot read and a folder setting that names a file (scandir
// would warn), and encodes each path segment of a link. The foreach line ends with a blank, as the
// published text always has.
constexpr char16_t kListingTemplate[] = uR"(<ul id="$ID$">
<?php
   function displayDirContents_$ID$($dir, $walking = array())
   {
      $ext_to_show = array({{fileTypes}});
      $files = is_dir($dir) && is_readable($dir) ? scandir($dir) : false;
      if ($files === false)
      {
         return;
      }
      $walking[] = realpath($dir);
      foreach($files as $file) 
      {
         if ($file == '.' || $file == '..')
         {
            continue;
         }
         if (is_dir($dir . '/' . $file))
         {
            echo "<li><a href=\"#\">" . htmlspecialchars($file) . "</a>";
            echo "<ul{{nestedListClass}}>\r\n";
            if (!in_array(realpath($dir . '/' . $file), $walking, true))
            {
               displayDirContents_$ID$($dir . '/' . $file, $walking);
            }
            echo "</ul>\r\n";
            echo "</li>\r\n";
         }
         else
         {
            $ext = pathinfo($dir . '/' . $file);
            $extension = isset($ext['extension']) ? $ext['extension'] : '';
            if (in_array(strtolower($extension), $ext_to_show, true))
            {
               $href = implode('/', array_map('rawurlencode', explode('/', $dir . '/' . $file)));
               echo "<li><a href=\"" . htmlspecialchars($href) . "\"{{target}}>" . htmlspecialchars($file) . "</a></li>\r\n";
            }
         }
      }
   }
   displayDirContents_$ID$('{{folder}}');
?>
</ul>
)";
} // namespace

CString CTesseraExtension::GetHtml(const WCHAR*)
{
    m_strFolder.Replace(u'\\', u'/');
    CString folder = m_strFolder;
    folder.TrimRight(u'/');

    // The target goes into a double-quoted PHP string as an HTML attribute value.
    CString target;
    if (!m_strTarget.IsEmpty())
        target = uR"( target=\")" + EscapePhpDoubleQuoted(EscapeHtml(m_strTarget)) + uR"(\")";

    return FillTemplate(kListingTemplate, {{u"fileTypes", FileTypeList(m_strFileTypes)},
                                           {u"nestedListClass", m_bExpandTree ? uR"( class=\"open\")" : u""},
                                           {u"target", target},
                                           {u"folder", EscapePhpSingleQuoted(folder)}});
}
