/* Five dwarves of seed 42 with their secret names, one per line: the same as
 * korvellin-names --seed 42 -n 5 --secret --format names. Entry i is the same
 * however it is asked for: alone, in a batch, on any thread.
 *
 *     cc names.c $(pkg-config --cflags --libs korvellin) -o names
 */
#include <korvellin.h>

#include <stdio.h>

int main(void)
{
    korvellin_options options = KORVELLIN_OPTIONS_INIT;
    options.secret_names = 1;
    options.gender = KORVELLIN_GENDER_MALE;

    korvellin_entry entries[5];
    korvellin_status status =
        korvellin_make_entries(42, 0, &options, entries, 5, sizeof(korvellin_entry));
    if (status != KORVELLIN_OK) {
        fprintf(stderr, "names: %s\n", korvellin_status_name(status));
        return 1;
    }
    for (int i = 0; i < 5; ++i)
        printf("%s\t%s\n", entries[i].full_name, entries[i].secret_name);
    return 0;
}
