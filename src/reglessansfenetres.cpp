// Linked with the whole rules library and Qt Core alone; it only has to link.
int main()
{
    return 0;
}
