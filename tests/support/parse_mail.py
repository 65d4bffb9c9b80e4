"""Reads one mail message the way a mail reader would and lays it out for the C++ tests.

usage: parse_mail.py MESSAGE OUTDIR

OUTDIR/summary.txt holds one line per fact:
  header<TAB>Name<TAB>decoded value       (every header, in order)
  defects<TAB>N                            (problems the parser found in the whole message)
  body<TAB>content-type                    (the text part; its decoded text is in OUTDIR/body.txt)
  attachment<TAB>index<TAB>content-type<TAB>filename  (payload decoded into OUTDIR/attachment-<index>)
"""
import email
import email.policy
import os
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)
out = sys.argv[2]
os.makedirs(out, exist_ok=True)
lines = []
for name, value in message.items():
    lines.append("header\t%s\t%s" % (name, str(value)))
defects = 0
index = 0
for part in message.walk():
    defects += len(part.defects)
    if part.is_multipart():
        continue
    if part.get_content_disposition() == "attachment":
        with open(os.path.join(out, "attachment-%d" % index), "wb") as f:
            f.write(part.get_payload(decode=True))
        lines.append("attachment\t%d\t%s\t%s" % (index, part.get_content_type(), part.get_filename()))
        index += 1
    else:
        with open(os.path.join(out, "body.txt"), "w", encoding="utf-8", newline="") as f:
            f.write(part.get_content())
        lines.append("body\t%s" % part.get_content_type())
lines.append("defects\t%d" % defects)
with open(os.path.join(out, "summary.txt"), "w", encoding="utf-8") as f:
    f.write("\n".join(lines) + "\n")
