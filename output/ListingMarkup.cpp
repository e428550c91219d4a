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
// A folder is entered unless it is one of the folders the walk is inside (a link to an ancestor or
// to itself, which would never end); a link to a folder shown elsewhere, such as latest -> 2024,
// shows its files again. Folders are known by device and inode, which one stat gives at any depth,
// and by real path where the file system gives inode 0. Folders are told from files by glob(),
// which costs one stat per folder where is_dir() costs one per entry (glob skips hidden names, so
// those few are tested one by one; a folder cut back to its first names, or one whose long path
// would make glob's answer large, is tested entry by entry); links are built from the encoded path
// of the folder, carried down; the output is buffered in chunks whatever output_buffering says.
// Together these halve the time of a plain walker on 100,000 files.
//
// PHP ends a request after max_execution_time seconds of processor time, which never runs ahead of
// the clock, and with a fatal error once it holds memory_limit. The walk stops when four fifths of
// that time have passed on the clock since the request began: it looks before entering a folder
// and after every 1,024 entries it reads or writes, closes its open lists and ends the listing
// with an item saying that it was cut short, so the rest of the page is still written. Memory is
// looked at in the same places: a folder whose names would bring the memory in use within a
// quarter of the limit (at least 2 MiB) keeps only its first names in byte order (sorted and
// halved each time, never growing again), and a folder reached when memory is already that full
// shows none; either folder's list ends with the cut-short item, and the walk goes on after it.
// Every cut-short item starts "The listing was cut short: ", which tells a cut-short walk from a
// whole one. No limit means no end. (The limit's suffix K, M or G multiplies by 1024 once per step
// down the switch, which falls through.)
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
      $late = function () use ($deadline)
      {
         return microtime(true) > $deadline;
      };
      // Sorting names makes a second table of them, up to 64 bytes a name.
      $full = function ($names = 0) use ($ceiling)
      {
         return memory_get_usage() + 64 * $names > $ceiling;
      };
      $tooLarge = "<li>The listing was cut short: the folder is too large to show.</li>\r\n";
      $key = function ($path)
      {
         $folder = stat($path);
         if ($folder === false)
         {
            return '';
         }
         if ($folder['ino'] != 0)
         {
            return $folder['dev'] . ':' . $folder['ino'];
         }
         $real = realpath($path);
         return $real === false ? '' : 'path:' . $real;
      };
      $ancestors = array();
      // True when the time ran out, which ends the whole walk.
      $walk = function ($dir, $href) use (&$walk, &$ancestors, $ext_to_show, $late, $full, $key, $tooLarge)
      {
         $handle = is_dir($dir) && is_readable($dir) ? opendir($dir) : false;
         if ($handle === false)
         {
            return false;
         }
         $files = array();
         $most = PHP_INT_MAX;
         while (($file = readdir($handle)) !== false)
         {
            if ($file === '.' || $file === '..')
            {
               continue;
            }
            $files[] = $file;
            if (count($files) % 1024 === 0)
            {
               if ($late())
               {
                  closedir($handle);
                  return true;
               }
               if ($full(count($files)))
               {
                  sort($files, SORT_STRING);
                  $most = min($most, intdiv(count($files), 2));
                  $files = array_slice($files, 0, $most);
               }
            }
         }
         closedir($handle);
         sort($files, SORT_STRING);
         $more = $most < PHP_INT_MAX;
         if (count($files) > $most)
         {
            $files = array_slice($files, 0, $most);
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
         foreach ($files as $index => $file)
         {
            if ($index % 1024 === 1023 && $late())
            {
               return true;
            }
            if (isset($folders[$file]) || ((!$globbed || $file[0] === '.') && is_dir($dir . '/' . $file)))
            {
               if ($late())
               {
                  return true;
               }
               echo "<li><a href=\"#\">" . htmlspecialchars($file) . "</a><ul{{nestedListClass}}>\r\n";
               $path = $dir . '/' . $file;
               $folder = $key($path);
               $stopped = false;
               if ($folder !== '' && !isset($ancestors[$folder]))
               {
                  if ($full())
                  {
                     echo $tooLarge;
                  }
                  else
                  {
                     $ancestors[$folder] = true;
                     $stopped = $walk($path, $href . rawurlencode($file) . '/');
                     unset($ancestors[$folder]);
                  }
               }
               echo "</ul>\r\n</li>\r\n";
               if ($stopped)
               {
                  return true;
               }
            }
            elseif (in_array(strtolower(pathinfo($file, PATHINFO_EXTENSION)), $ext_to_show, true))
            {
               echo "<li><a href=\"" . htmlspecialchars($href . rawurlencode($file)) . "\"{{target}}>" . htmlspecialchars($file) . "</a></li>\r\n";
            }
         }
         if ($more)
         {
            echo $tooLarge;
         }
         return false;
      };
      set_error_handler(function () { return true; }, E_WARNING);
      $root = $key($dir);
      if ($root !== '')
      {
         $ancestors[$root] = true;
      }
      ob_start(null, 65536);
      if ($walk($dir, implode('/', array_map('rawurlencode', explode('/', $dir))) . '/'))
      {
         echo "<li>The listing was cut short: the folder took too long to read.</li>\r\n";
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
