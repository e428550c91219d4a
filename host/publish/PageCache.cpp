/*
 * Wraps a page's listings in PHP that keeps their output, and the whole page's gzip form, in a
 * folder under the system's temporary directory. The prologue defines the store and tries to send
 * the stored page; when that works, the rest of the page does not run. Otherwise each listing
 * prints its stored text or runs between Begin and End, which capture it, and the epilogue's
 * Finish stores what was captured. The parts must stand in the page in that order, with the same
 * listing ids in the prologue and around the listings.
 */
#include "PageCache.h"

#include "VisitorPage.h"
#include "host/base/PhpText.h"

#include <cstdint>

namespace
{
// The cut-short item the walker ends a walk with when it runs out of time or memory.
constexpr const char* kCutShortItem = "<li>The listing was cut short: ";

// $brindlePage runs the store for the whole request. Every file function is called with @: the
// store may vanish or be unwritable at any moment, and a visitor never sees a diagnostic of it.
//
// Entries: 20 decimal digits giving the header's length, the serialized header (the folders' states,
// whether the walk is racy), then the body (a listing's text, or the page's gzip form). An entry's
// modification time is when it was last found current, so it is looked at again once that second
// has passed.
//
// On a walk the page's output passes through two buffers: ob_gzhandler outermost, and, when the
// page's gzip form is to be stored, one that keeps the page's own text (the listings' texts are
// kept by each listing's buffer and taken in whole). They are flushed at each listing's edges, as
// a buffer's callback sees its text only when flushed.
constexpr char kStoreCode[] = R"PHP(<?php
final class BrindlePageCache
{
   const BOUND = 268435456;
   const CUT_SHORT = {{cutShort}};
   private $store = null;
   private $page;
   private $listings;
   private $gzip;
   private $keepPage = false;
   private $inListing = false;
   private $pieces = array();
   private $walks = array();
   private $found = array();
   private $most = 67108864;
   private $room = INF;
   private $wrote = false;

   public function __construct($version, array $listings)
   {
      $this->page = 'P' . $version;
      $this->listings = $listings;
      $this->gzip = function_exists('ob_gzhandler') && function_exists('gzencode') && !ini_get('zlib.output_compression');
      $limit = trim(ini_get('memory_limit'));
      $bytes = (float) $limit;
      switch (strtolower(substr($limit, -1)))
      {
         case 'g':
            $bytes *= 1024;
         case 'm':
            $bytes *= 1024;
         case 'k':
            $bytes *= 1024;
      }
      if ($bytes > 0)
      {
         $this->most = (int) min($this->most, $bytes / 8);
         $this->room = $bytes * 5 / 8;
      }
      $this->store = self::OpenStore();
   }

   private static function OpenStore()
   {
      if (!function_exists('posix_geteuid'))
      {
         return null;
      }
      $user = posix_geteuid();
      $name = sys_get_temp_dir() . '/brindle-page-' . substr(hash('sha256', implode("\0", array(__FILE__, getcwd(), ini_get('open_basedir'), $user))), 0, 32);
      $folder = @lstat($name);
      if ($folder === false)
      {
         @mkdir($name, 0700);
         $folder = @lstat($name);
      }
      if ($folder === false || ($folder['mode'] & 0170000) !== 0040000 || $folder['uid'] !== $user || ($folder['mode'] & 0077) !== 0)
      {
         return null;
      }
      return $name;
   }

   public function ServeStoredPage()
   {
      if ($this->store === null || !$this->gzip || headers_sent() || strpos($_SERVER['HTTP_ACCEPT_ENCODING'] ?? '', 'gzip') === false)
      {
         return false;
      }
      $entry = $this->Load($this->page, false);
      if ($entry === null)
      {
         return false;
      }
      header('Content-Encoding: gzip');
      header('Vary: Accept-Encoding');
      header('Content-Length: ' . $entry[2]);
      fpassthru($entry[0]);
      fclose($entry[0]);
      return true;
   }

   public function Start()
   {
      if ($this->gzip)
      {
         ini_set('zlib.output_compression_level', '1');
         ob_start('ob_gzhandler', 65536);
      }
      if ($this->store !== null && $this->gzip && !@is_file($this->store . '/' . $this->page))
      {
         $this->keepPage = true;
         ob_start(function ($text)
         {
            if (!$this->inListing)
            {
               $this->pieces[] = $text;
            }
            return $text;
         }, 65536);
      }
   }

   public function Begin($id)
   {
      if ($this->store === null)
      {
         return true;
      }
      $this->EnterListing();
      $entry = $this->Load('L' . $this->listings[$id][0], $this->keepPage);
      if ($entry !== null)
      {
         if (!$this->keepPage)
         {
            fpassthru($entry[0]);
            fclose($entry[0]);
            return false;
         }
         $text = stream_get_contents($entry[0]);
         fclose($entry[0]);
         if (is_string($text) && strlen($text) === $entry[2])
         {
            echo $text;
            $this->found[$id] = $entry[1];
            $this->LeaveListing($text);
            return false;
         }
      }
      $this->walks[$id] = array(microtime(true), '');
      ob_start(function ($text) use ($id)
      {
         if ($this->walks[$id] !== null)
         {
            // The kept text must leave the walk its memory: the walk stops itself at three quarters
            // of the limit, and growing the text briefly takes twice its size.
            $held = strlen($this->walks[$id][1]) + strlen($text);
            if ($held > $this->most || memory_get_usage() + 2 * $held > $this->room)
            {
               $this->walks[$id] = null;
            }
            else
            {
               $this->walks[$id][1] .= $text;
            }
         }
         return $text;
      }, 65536);
      return true;
   }

   public function End($id)
   {
      if ($this->store === null)
      {
         return;
      }
      ob_end_flush();
      if ($this->walks[$id] !== null && strpos($this->walks[$id][1], self::CUT_SHORT) !== false)
      {
         $this->walks[$id] = null;
      }
      $this->LeaveListing($this->walks[$id] === null ? null : $this->walks[$id][1]);
   }

   private function EnterListing()
   {
      if ($this->keepPage)
      {
         ob_flush();
         $this->inListing = true;
      }
   }

   private function LeaveListing($text)
   {
      if ($this->keepPage)
      {
         ob_flush();
         $this->inListing = false;
         $this->pieces[] = $text;
      }
   }

   public function Finish()
   {
      if ($this->store === null)
      {
         return;
      }
      if ($this->keepPage)
      {
         ob_end_flush();
      }
      // Sends the page's end (ob_gzhandler cannot be ended by hand once it compresses) and lets the
      // visitor go before the storing.
      if (function_exists('fastcgi_finish_request'))
      {
         fastcgi_finish_request();
      }
      clearstatcache();
      foreach ($this->walks as $id => $walk)
      {
         $header = $walk === null ? null : self::Folders($this->listings[$id][1], $walk[1], $walk[0]);
         if ($header !== null)
         {
            $this->Write('L' . $this->listings[$id][0], $header, $walk[1]);
            $this->found[$id] = $header;
         }
      }
      if ($this->keepPage && count($this->found) === count($this->listings) && !in_array(null, $this->pieces, true))
      {
         $header = array('folders' => array(), 'racy' => false);
         foreach ($this->found as $found)
         {
            $header['folders'] += $found['folders'];
            $header['racy'] = $header['racy'] || $found['racy'];
         }
         $this->Write($this->page, $header, gzencode(implode('', $this->pieces), 6));
      }
      if ($this->wrote)
      {
         $this->Prune();
      }
   }

   // A folder's state, and the newest of its times (for a link, of the link's and its target's).
   private static function State($path)
   {
      $link = @lstat($path);
      if ($link === false)
      {
         return array('missing', 0);
      }
      $fields = array('dev', 'ino', 'mode', 'nlink', 'size', 'mtime', 'ctime');
      $state = implode(':', array_intersect_key($link, array_flip($fields)));
      $newest = max($link['mtime'], $link['ctime']);
      if (($link['mode'] & 0170000) === 0120000)
      {
         $target = @stat($path);
         $state .= '>' . ($target === false ? 'missing' : implode(':', array_intersect_key($target, array_flip($fields))));
         $newest = $target === false ? $newest : max($newest, $target['mtime'], $target['ctime']);
      }
      return array($state, $newest);
   }

   // Every folder the walk's text lists, with its state; null when one cannot be found again (it went
   // during the walk, or its name cannot be read back from the text). Racy: a folder changed less than
   // two seconds before the walk began (times are whole seconds, hence the one added).
   private static function Folders($root, $text, $start)
   {
      preg_match_all('~<li><a href="#">([^<]*)</a><ul[^>]*>\r\n|</ul>\r\n</li>\r\n~', $text, $items, PREG_SET_ORDER);
      $header = array('folders' => array(), 'racy' => false);
      $paths = array($root);
      $state = self::State($root);
      $header['folders'][$root] = $state[0];
      $header['racy'] = $state[1] + 1 > $start - 2;
      foreach ($items as $item)
      {
         if (!isset($item[1]))
         {
            if (count($paths) > 1)
            {
               array_pop($paths);
            }
            continue;
         }
         $path = end($paths) . '/' . htmlspecialchars_decode($item[1], ENT_QUOTES | ENT_SUBSTITUTE | ENT_HTML401);
         $paths[] = $path;
         $state = self::State($path);
         if ($state[0] === 'missing')
         {
            return null;
         }
         $header['folders'][$path] = $state[0];
         $header['racy'] = $header['racy'] || $state[1] + 1 > $start - 2;
      }
      return $header;
   }

   // The entry, open at its body, with its header when asked for or when it is looked at again, and its
   // body's length; null when there is none or it is no longer current (it is then removed).
   private function Load($name, $withHeader)
   {
      $path = $this->store . '/' . $name;
      $handle = @fopen($path, 'rb');
      if ($handle === false)
      {
         return null;
      }
      $file = fstat($handle);
      $length = fread($handle, 20);
      $header = null;
      $due = time() > $file['mtime'];
      if (is_string($length) && strspn($length, '0123456789') === 20 && 20 + (int) $length <= $file['size'])
      {
         if (!$withHeader && !$due)
         {
            fseek($handle, (int) $length, SEEK_CUR);
            return array($handle, null, $file['size'] - 20 - (int) $length);
         }
         $header = @unserialize((string) fread($handle, (int) $length), array('allowed_classes' => false));
      }
      if (is_array($header) && isset($header['folders'], $header['racy']) && (!$due || $this->Current($header)))
      {
         if ($due)
         {
            @touch($path);
         }
         return array($handle, $header, $file['size'] - 20 - (int) $length);
      }
      fclose($handle);
      @unlink($path);
      return null;
   }

   private function Current(array $header)
   {
      if ($header['racy'])
      {
         return false;
      }
      clearstatcache();
      foreach ($header['folders'] as $path => $state)
      {
         if (self::State($path)[0] !== $state)
         {
            return false;
         }
      }
      return true;
   }

   private function Write($name, array $header, $body)
   {
      $this->wrote = true;
      $header = serialize($header);
      $bytes = sprintf('%020d', strlen($header)) . $header . $body;
      $temporary = $this->store . '/.new-' . getmypid() . '-' . hrtime(true);
      if (@file_put_contents($temporary, $bytes) !== strlen($bytes) || !@rename($temporary, $this->store . '/' . $name))
      {
         @unlink($temporary);
      }
   }

   // Keeps the store within its bound, the entries looked at longest ago going first; a new entry
   // left half written by a request that ended is removed after a minute.
   private function Prune()
   {
      $entries = array();
      $total = 0;
      foreach (@scandir($this->store) ?: array() as $name)
      {
         $file = strncmp($name, '.new-', 5) === 0 || preg_match('/^[LP][0-9a-f]{16}$/', $name) ? @stat($this->store . '/' . $name) : false;
         if ($file === false)
         {
            continue;
         }
         if ($name[0] === '.')
         {
            if ($file['mtime'] < time() - 60)
            {
               @unlink($this->store . '/' . $name);
            }
            continue;
         }
         $entries[$name] = array($file['mtime'], $file['size']);
         $total += $file['size'];
      }
      uasort($entries, function ($a, $b) { return $a[0] <=> $b[0]; });
      foreach ($entries as $name => $entry)
      {
         if ($total <= self::BOUND)
         {
            break;
         }
         @unlink($this->store . '/' . $name);
         $total -= $entry[1];
      }
   }
}
$brindlePage = new BrindlePageCache({{version}}, array({{listings}}));
if ($brindlePage->ServeStoredPage())
{
   return;
}
$brindlePage->Start();
?>
)PHP";

// Replaces only the first occurrence of the mark; text without it comes back unchanged. The value
// goes in as PHP source and nothing is escaped here, so callers pass finished literals: the
// template has no quotes around its marks.
std::string Fill(std::string text, std::string_view mark, const std::string& value)
{
    size_t at = text.find(mark);
    return at == std::string::npos ? text : text.replace(at, mark.size(), value);
}
} // namespace

// A 64-bit FNV-1a hash as 16 lower-case hexadecimal digits. The store relies on that form: Prune
// counts and removes only entries named L or P followed by 16 such digits, so a name of another
// form would escape the size bound.
std::string TextHash(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    // The unsigned type mixes in a byte above 127 as 128 to 255; a signed char would spread its
    // sign over the upper bits. The product wraps modulo 2^64, as unsigned arithmetic defines.
    for (unsigned char ch : text)
        hash = (hash ^ ch) * 1099511628211ull;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills from the right, lowest four bits first: a hash ending in 0x2f puts "f" at index 15 and
    // "2" at index 14. Leading zeros are kept, so the width is fixed.
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[i] = kDigits[hash & 0xF];
    return hex;
}

// A stored page is checked against its folders' states only. The version must therefore change
// whenever the page's text or a listing's code does, or the old page is served until a folder
// changes. It needs the form TextHash returns for Prune to find the entry. The prologue must come
// before any output, as ServeStoredPage gives up once headers are sent.
std::string PageCachePrologue(const std::string& version, const std::vector<CachedListing>& listings)
{
    std::string entries;
    // Each item reads 'id' => array('hash', 'folder'). The hash names the stored text, and the
    // folder is where Finish starts noting folder states. Ids must differ, as a PHP array keeps
    // only the last value of a repeated key. A listing whose html changes gets a new name, and its
    // old entry is not read again. The line breaks keep id "a" with folder "bc" apart from id "ab"
    // with folder "c".
    for (const CachedListing& listing : listings)
        entries += (entries.empty() ? "" : ", ") + PhpSingleQuoted(listing.id) + " => array('" +
                   TextHash(listing.id + '\n' + listing.folder + '\n' + listing.html) + "', " +
                   PhpSingleQuoted(listing.folder) + ")";
    // End looks for this text in the captured output and drops a listing that has it, which also
    // keeps the page from being stored. It must match what the walker prints, or a partial listing
    // would be stored as a full one.
    std::string code = Fill(kStoreCode, "{{cutShort}}", PhpSingleQuoted(kCutShortItem));
    // The version names the page's entry. Load hands that entry out unchecked within the second of
    // its modification time: with a time of 100, a request at second 100 skips the header, while
    // one at 101 compares the folders' states and then touches or removes the entry.
    code = Fill(code, "{{version}}", PhpSingleQuoted(version));
    // The listings go in last, so a folder name that happens to contain "{{version}}" is not
    // searched by a later Fill.
    return WithCrLf(Fill(code, "{{listings}}", entries));
}

// PHP drops the line break right after "?>", so the listing's text comes out as it stands.
std::string CachedListingText(const CachedListing& listing)
{
    // Begin returns false once it has printed a stored text, which skips both the listing and End.
    // End stands inside the braces because it closes the buffer Begin opened, so the listing must
    // close any buffer of its own. With a memory_limit of 128M, at most 16 MiB of text is kept,
    // and only while memory in use plus twice the text stays within 80 MiB; beyond that the
    // visitor still gets the listing, but it is not stored.
    std::string text = WithCrLf("<?php if ($brindlePage->Begin(" + PhpSingleQuoted(listing.id) + ")) { ?>\n");
    // Finish finds the subfolders again by matching the listing's output, CR LF line ends
    // included. The walker's markup and the pattern in Folders must change together, or changes in
    // unmatched subfolders would go unnoticed.
    text += listing.html;
    // The html must end outside PHP code, since the closing part brings its own opening tag.
    // Emptiness is tested first because back() on an empty string is undefined.
    if (!listing.html.empty() && listing.html.back() != '\n')
        text += "\r\n";
    return text + WithCrLf("<?php $brindlePage->End(" + PhpSingleQuoted(listing.id) + "); } ?>\n");
}

// Belongs at the very end of the page: Finish may close the connection to the visitor before
// storing, and later output would be lost. The page's gzip form is stored only when each listing
// named in the prologue was found or captured whole, so one that is named but never placed in the
// page prevents it.
std::string PageCacheEpilogue()
{
    // PHP mode stays open, so anything appended after this must be PHP code. Finish marks an entry
    // racy when a folder changed close to the walk: for a walk begun at 100.5, a folder time of 98
    // is racy (99 > 98.5) and 97 is not (98 < 98.5). A racy entry is served only within the second
    // it was written.
    return "<?php $brindlePage->Finish();\r\n";
}
