/* The anchor of the startup benchmark: a program that starts and ends. */
int main(void)
{
    return 0;
}
