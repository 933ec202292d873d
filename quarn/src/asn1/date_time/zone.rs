//! The freedoms of BER's times: seconds left out, a fraction after a comma, and a zone other
//! than `Z`, which the decoded value no longer has: it holds the same moment in UTC.

use super::{days_in_month, parse_digits, DateTime};

/// The text of a time without its zone, and the zone's offset from UTC in minutes: `Z`, or
/// `+hhmm` / `-hhmm` (GeneralizedTime may leave the minutes out). A time without a zone is local
/// time, which names no one moment, so it is refused.
pub(crate) fn split_zone(text: &[u8], minutes_optional: bool) -> Option<(&[u8], i32)> {
    if let [time @ .., b'Z'] = text {
        return Some((time, 0));
    }
    let sign_at = text
        .iter()
        .rposition(|&byte| byte == b'+' || byte == b'-')?;
    let (time, zone) = text.split_at(sign_at);
    let (hours, minutes) = match &zone[1..] {
        [h1, h2, m1, m2] => (parse_digits(&[*h1, *h2])?, parse_digits(&[*m1, *m2])?),
        [h1, h2] if minutes_optional => (parse_digits(&[*h1, *h2])?, 0),
        _ => return None,
    };
    if hours > 23 || minutes > 59 {
        return None;
    }
    let offset = (hours * 60 + minutes) as i32;
    Some((time, if zone[0] == b'-' { -offset } else { offset }))
}

impl DateTime {
    /// The moment that is this local time in a zone `offset` minutes east of UTC, in UTC.
    pub(crate) fn to_utc(self, offset: i32) -> Option<Self> {
        let minute_of_day = i32::from(self.hour) * 60 + i32::from(self.minute) - offset;
        let (day_shift, minute_of_day) = match minute_of_day {
            m if m < 0 => (-1, m + 24 * 60),
            m if m >= 24 * 60 => (1, m - 24 * 60),
            m => (0, m),
        };
        let date = match day_shift {
            -1 => self.previous_day()?,
            1 => self.next_day()?,
            _ => self,
        };
        Some(Self {
            hour: (minute_of_day / 60) as u8,
            minute: (minute_of_day % 60) as u8,
            ..date
        })
    }

    fn next_day(self) -> Option<Self> {
        if self.day < days_in_month(self.year, self.month) {
            return Some(Self {
                day: self.day + 1,
                ..self
            });
        }
        if self.month < 12 {
            return Some(Self {
                month: self.month + 1,
                day: 1,
                ..self
            });
        }
        (self.year < 9999).then(|| Self {
            year: self.year + 1,
            month: 1,
            day: 1,
            ..self
        })
    }

    fn previous_day(self) -> Option<Self> {
        if self.day > 1 {
            return Some(Self {
                day: self.day - 1,
                ..self
            });
        }
        if self.month > 1 {
            let month = self.month - 1;
            return Some(Self {
                month,
                day: days_in_month(self.year, month),
                ..self
            });
        }
        let year = self.year.checked_sub(1)?;
        Some(Self {
            year,
            month: 12,
            day: 31,
            ..self
        })
    }
}
