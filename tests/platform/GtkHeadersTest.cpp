// Built from platform headers included before and after GTK's; running it checks that both
// orders agree on TRUE and FALSE.
int GtkFirst();
int PlatformFirst();

int main()
{
    return GtkFirst() == 1 && PlatformFirst() == 1 ? 0 : 1;
}
