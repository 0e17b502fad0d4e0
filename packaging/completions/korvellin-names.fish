# fish completion for korvellin-names

complete -c korvellin-names -f
complete -c korvellin-names -s n -l count -x -d 'Make N entries'
complete -c korvellin-names -l first -x -d 'Start at entry N of the seeded sequence'
complete -c korvellin-names -l gender -x -a 'male female any' -d 'Gender of the names'
complete -c korvellin-names -l female -d 'The same as --gender female'
complete -c korvellin-names -l secret -d 'Give each entry a secret name too'
complete -c korvellin-names -l dethek -d 'Repeat each secret name in the Dethek runes'
complete -c korvellin-names -l unique -d 'Leave out every entry that repeats an earlier one'
complete -c korvellin-names -l clean -d 'Draw again every entry whose names hold a listed offensive word'
complete -c korvellin-names -l set -r -F -d 'Make the entries from the name set in FILE'
complete -c korvellin-names -l seed -x -d 'Draw from seed N'
complete -c korvellin-names -l show-seed -d 'Tell the seed on standard error'
complete -c korvellin-names -s q -l quiet -d 'Draw no progress line'
complete -c korvellin-names -l format -x -a 'text names tsv csv json jsonl rtf' -d 'Output format'
complete -c korvellin-names -l learn -r -F -d 'Write a name set learned from a list of names'
complete -c korvellin-names -s h -l help -d 'Show the help and exit'
complete -c korvellin-names -l version -d 'Show the version and exit'
