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
// different settings can share a page.
//
// The walk enters every real folder at most once: a folder reached again (a link loop, or a second
// link to a folder already shown) is listed but not entered, so the work is bounded by the number of
// distinct folders; folders are known by device and inode, which one stat gives at any depth.
// Folders are told from files by glob(), which costs one stat per folder where is_dir() costs one
// per entry (glob skips hidden names, so those few are tested one by one; a folder cut back to its
// first names, or one whose long path would make glob's answer large, is tested entry by entry);
// links are built from the encoded path of the folder, carried down; the output is buffered in
// chunks whatever output_buffering says. Together these halve the time of a plain walker on
// 100,000 files.
//
// PHP ends a request after max_execution_time seconds of processor time, which never runs ahead of
// the clock, and with a fatal error once it holds memory_limit. The walk stops when four fifths of
// that time have passed on the clock since the request began, or when the memory it holds comes
// within a quarter of the limit (at least 2 MiB): it looks before entering a folder and after every
// 1,024 entries it reads. A folder is read entry by entry and keeps only the 10,000 first names in
// byte order (sorted and cut back whenever 20,480 are held), so one huge folder neither runs out of
// memory nor makes a page no browser could show; a folder with more entries shows those 10,000 and
// stops the walk. When it stops, the walk closes its open lists and ends with an item saying that
// the listing was cut short, so the rest of the page is still written. No limit means no end. (The
// limit's suffix K, M or G multiplies by 1024 once per step down the switch, which falls through.)
//
// The file system may change under the walk (folders vanish, links lead where PHP may not look), so
// the walk's warnings are dropped: a folder that cannot be read is listed empty, and no diagnostic
// shows the server's paths.
constexpr char16_t kListingTemplate[] = uR"(<ul id="$ID$">
<?php
   function displayDirContents_$ID$($dir)
   {
      $ext_to_show = array({{fileTypes}});
      $limit = (int) ini_get('max_execution_time');
      $deadline = $limit > 0 ? ($_SERVER['REQUEST_TIME_FLOAT'] ?? microtime(true)) + 0.8 * $limit : INF;
      $memory = trim(ini_get('memory_limit'));
      $ceiling = (float) $memory;
      switch (strtolower(substr($memory, -1)))
      {
         case 'g':
            $ceiling *= 1024;
         case 'm':
            $ceiling *= 1024;
         case 'k':
            $ceiling *= 1024;
      }
      $ceiling = $ceiling > 0 ? $ceiling - max($ceiling / 4, 2097152) : INF;
      $stop = function () use ($deadline, $ceiling)
      {
         if (microtime(true) > $deadline)
         {
            return 'the folder took too long to read.';
         }
         return memory_get_usage(true) > $ceiling ? 'the folder is too large to show.' : '';
      };
      $most = 10000;
      $visited = array();
      $walk = function ($dir, $href) use (&$walk, &$visited, $ext_to_show, $stop, $most)
      {
         $handle = is_dir($dir) && is_readable($dir) ? opendir($dir) : false;
         if ($handle === false)
         {
            return '';
         }
         $files = array();
         $more = false;
         while (($file = readdir($handle)) !== false)
         {
            if ($file === '.' || $file === '..')
            {
               continue;
            }
            $files[] = $file;
            if (count($files) % 1024 === 0)
            {
               $reason = $stop();
               if ($reason !== '')
               {
                  closedir($handle);
                  return $reason;
               }
               if (count($files) >= 2 * $most)
               {
                  sort($files, SORT_STRING);
                  $files = array_slice($files, 0, $most);
                  $more = true;
               }
            }
         }
         closedir($handle);
         sort($files, SORT_STRING);
         if (count($files) > $most)
         {
            $files = array_slice($files, 0, $most);
            $more = true;
         }
         $folders = array();
         $globbed = !$more && count($files) * strlen($dir) < 1048576;
         if ($globbed)
         {
            foreach (glob(addcslashes($dir, '\\*?[') . '/*', GLOB_ONLYDIR | GLOB_NOSORT) ?: array() as $folder)
            {
               $folders[substr($folder, strrpos($folder, '/') + 1)] = true;
            }
         }
         foreach ($files as $file)
         {
            if (isset($folders[$file]) || ((!$globbed || $file[0] === '.') && is_dir($dir . '/' . $file)))
            {
               $reason = $stop();
               if ($reason !== '')
               {
                  return $reason;
               }
               echo "<li><a href=\"#\">" . htmlspecialchars($file) . "</a><ul{{nestedListClass}}>\r\n";
               $path = $dir . '/' . $file;
               $folder = stat($path);
               $reason = '';
               if ($folder !== false && !isset($visited[$folder['dev'] . ':' . $folder['ino']]))
               {
                  $visited[$folder['dev'] . ':' . $folder['ino']] = true;
                  $reason = $walk($path, $href . rawurlencode($file) . '/');
               }
               echo "</ul>\r\n</li>\r\n";
               if ($reason !== '')
               {
                  return $reason;
               }
            }
            elseif (in_array(strtolower(pathinfo($file, PATHINFO_EXTENSION)), $ext_to_show, true))
            {
               echo "<li><a href=\"" . htmlspecialchars($href . rawurlencode($file)) . "\"{{target}}>" . htmlspecialchars($file) . "</a></li>\r\n";
            }
         }
         return $more ? 'the folder is too large to show.' : '';
      };
      set_error_handler(function () { return true; }, E_WARNING);
      $root = stat($dir);
      if ($root !== false)
      {
         $visited[$root['dev'] . ':' . $root['ino']] = true;
      }
      ob_start(null, 65536);
      $reason = $walk($dir, implode('/', array_map('rawurlencode', explode('/', $dir))) . '/');
      if ($reason !== '')
      {
         echo "<li>The listing was cut short: " . $reason . "</li>\r\n";
      }
      ob_end_flush();
      restore_error_handler();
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
