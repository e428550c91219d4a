// The script for the page head that opens and closes folders.
#include "TextTemplate.h"

#include "extension/TesseraExtension.h"

namespace
{
// Every list that is a direct child of an entry marks that entry as a folder, and a click on the
// folder's link shows or hides the list after it. The click's own action is cancelled: the link's
// href="#" would scroll the page to its top and add a history entry on every click.
// The blanks at the ends of the "for" and "function(e)" lines are part of the published text.
constexpr std::u16string_view kHeaderScript = uR"(<script>
document.addEventListener("DOMContentLoaded", function()
{
   var allFolders = document.querySelectorAll("#$ID$ li > ul");
   for (var i = 0; i < allFolders.length; i++) 
   {
      var folderAndName = allFolders[i].parentNode;
      folderAndName.classList.add('folder');
      folderAndName.querySelector('a').addEventListener('click', function(e) 
      {
         e.preventDefault();
         var ul = this.nextElementSibling;
         ul.classList.toggle('open');
      });
   }
});
</script>
)";
} // namespace

CString CTesseraExtension::GetHeaderHtml()
{
    return FillTemplate(kHeaderScript, {});
}
