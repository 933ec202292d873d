//! The calendar behind the two time types.

#[cfg(feature = "std")]
mod system_time;
mod zone;

pub(crate) use zone::split_zone;

use crate::{ErrorKind, Result};

/// A date and time of day in UTC, to the nanosecond, in the years 0 to 9999 of the proleptic
/// Gregorian calendar. Leap seconds are not represented.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct DateTime {
    year: u16,
    month: u8,
    day: u8,
    hour: u8,
    minute: u8,
    second: u8,
    nanosecond: u32,
}

const NANOSECONDS_PER_SECOND: u32 = 1_000_000_000;

impl DateTime {
    /// The moment at the start of the given second; the error is [`ErrorKind::DateTime`] for a
    /// date or time that does not exist.
    pub fn new(year: u16, month: u8, day: u8, hour: u8, minute: u8, second: u8) -> Result<Self> {
        let valid = year <= 9999
            && (1..=12).contains(&month)
            && (1..=days_in_month(year, month)).contains(&day)
            && hour < 24
            && minute < 60
            && second < 60;
        if !valid {
            return Err(ErrorKind::DateTime.into());
        }
        Ok(Self {
            year,
            month,
            day,
            hour,
            minute,
            second,
            nanosecond: 0,
        })
    }

    /// The same second, `nanosecond` nanoseconds into it.
    pub fn with_nanosecond(self, nanosecond: u32) -> Result<Self> {
        if nanosecond >= NANOSECONDS_PER_SECOND {
            return Err(ErrorKind::DateTime.into());
        }
        Ok(Self { nanosecond, ..self })
    }

    /// The year, 0 to 9999.
    pub fn year(&self) -> u16 {
        self.year
    }

    /// The month, 1 to 12.
    pub fn month(&self) -> u8 {
        self.month
    }

    /// The day of the month, from 1.
    pub fn day(&self) -> u8 {
        self.day
    }

    /// The hour, 0 to 23.
    pub fn hour(&self) -> u8 {
        self.hour
    }

    /// The minute, 0 to 59.
    pub fn minute(&self) -> u8 {
        self.minute
    }

    /// The second, 0 to 59.
    pub fn second(&self) -> u8 {
        self.second
    }

    /// The nanoseconds into the second.
    pub fn nanosecond(&self) -> u32 {
        self.nanosecond
    }
}

fn is_leap_year(year: u16) -> bool {
    (year % 4 == 0 && year % 100 != 0) || year % 400 == 0
}

fn days_in_month(year: u16, month: u8) -> u8 {
    match month {
        2 if is_leap_year(year) => 29,
        2 => 28,
        4 | 6 | 9 | 11 => 30,
        _ => 31,
    }
}

/// The ASCII text of a time value, built digit group by digit group.
pub(crate) struct TimeText {
    bytes: [u8; 25],
    len: usize,
}

impl TimeText {
    pub(crate) fn new() -> Self {
        Self {
            bytes: [0; 25],
            len: 0,
        }
    }

    /// Appends `value` in exactly `width` decimal digits.
    pub(crate) fn push_digits(&mut self, value: u32, width: u32) {
        let end = self.len + width as usize;
        let mut rest = value;
        for digit in self.bytes[self.len..end].iter_mut().rev() {
            *digit = (rest % 10) as u8 + b'0';
            rest /= 10;
        }
        self.len = end;
    }

    pub(crate) fn push(&mut self, byte: u8) {
        self.bytes[self.len] = byte;
        self.len += 1;
    }

    pub(crate) fn as_bytes(&self) -> &[u8] {
        &self.bytes[..self.len]
    }
}

/// The number spelled by `digits` (nine at most), if they are all ASCII digits.
pub(crate) fn parse_digits(digits: &[u8]) -> Option<u32> {
    digits.iter().try_fold(0u32, |value, &digit| {
        digit
            .is_ascii_digit()
            .then(|| value * 10 + u32::from(digit - b'0'))
    })
}

/// What the two time types share around their own parse and text: the value codec, the fixed tag,
/// the value order, and the conversions from borrowed values and into `SystemTime`.
macro_rules! time_codec {
    ($ty:ident, $tag:expr) => {
        impl<'a> $crate::DecodeValue<'a> for $ty {
            fn decode_value<R: $crate::Reader<'a>>(
                reader: &mut R,
                header: $crate::Header,
            ) -> $crate::Result<Self> {
                let rules = reader.encoding_rules();
                $crate::decode::decode_primitive(reader, header, |content| match rules {
                    $crate::EncodingRules::Der => Self::parse(content, header.tag),
                    $crate::EncodingRules::Ber => Self::parse_ber(content, header.tag),
                })
            }
        }

        impl $crate::EncodeValue for $ty {
            fn value_len(&self) -> $crate::Result<$crate::Length> {
                Ok(self.text_len())
            }

            fn encode_value(&self, writer: &mut impl $crate::Writer) -> $crate::Result<()> {
                writer.write_with_len(self.text_len(), |writer| {
                    writer.write(self.text().as_bytes())
                })
            }
        }

        impl $crate::FixedTag for $ty {
            const TAG: $crate::Tag = $tag;
        }

        $crate::ord::value_ord_by_ord!($ty);

        #[cfg(feature = "std")]
        impl TryFrom<&::std::time::SystemTime> for $ty {
            type Error = $crate::Error;

            fn try_from(time: &::std::time::SystemTime) -> $crate::Result<Self> {
                Self::try_from(*time)
            }
        }

        impl TryFrom<&$ty> for $ty {
            type Error = $crate::Error;

            fn try_from(time: &$ty) -> $crate::Result<Self> {
                Ok(*time)
            }
        }

        #[cfg(feature = "std")]
        impl TryFrom<$ty> for ::std::time::SystemTime {
            type Error = $crate::Error;

            fn try_from(time: $ty) -> $crate::Result<Self> {
                ::std::time::SystemTime::try_from(time.0)
            }
        }
    };
}

pub(crate) use time_codec;
