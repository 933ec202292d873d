//! Decodes a Kerberos message (RFC 4120) with types made by the derives alone and prints it: what
//! a client asks for in an AS-REQ or TGS-REQ, whom a ticket is for in an AS-REP or TGS-REP, what
//! went wrong in a KRB-ERROR, and the kind of the others.
//!
//! ```text
//! cargo run --example kerberos                   # the embedded sample, an AS-REQ made by pyasn1
//! cargo run --example kerberos -- message.der    # a message captured from a client or a KDC
//! ```

#[path = "../protocols/driver.rs"]
mod driver;
#[path = "../protocols/kerberos.rs"]
mod kerberos;

use std::fmt::Write as _;
use std::process::ExitCode;

use quarn::{Decode, Encode};

use kerberos::{KdcReqBody, KerberosMessage, PaData, PrincipalName, Ticket};

const SAMPLE: &[u8] = include_bytes!("../../tests/data/protocols/kerberos-as-req.der");

fn principal(name: &PrincipalName<'_>) -> String {
    let parts: Vec<&str> = name.name_string.iter().map(|part| part.as_str()).collect();
    format!("{} (name type {})", parts.join("/"), name.name_type)
}

fn request(kind: &str, pvno: u8, padata: Option<&[PaData<'_>]>, body: &KdcReqBody<'_>) -> String {
    let mut report = String::new();
    let line = &mut report;
    let _ = writeln!(line, "{kind}, protocol version {pvno}");
    if let Some(client) = &body.cname {
        let _ = writeln!(line, "  client:  {}@{}", principal(client), body.realm);
    }
    if let Some(service) = &body.sname {
        let _ = writeln!(line, "  service: {}", principal(service));
    }
    let till = body.till.to_date_time();
    let _ = writeln!(
        line,
        "  till:    {:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC",
        till.year(),
        till.month(),
        till.day(),
        till.hour(),
        till.minute(),
        till.second()
    );
    let _ = writeln!(line, "  nonce:   {}", body.nonce);
    let _ = writeln!(line, "  etypes:  {:?}", body.etype);
    for padata in padata.unwrap_or_default() {
        let _ = writeln!(
            line,
            "  pre-authentication data type {}, {} bytes",
            padata.padata_type,
            padata.padata_value.as_bytes().len()
        );
    }
    report
}

fn reply(kind: &str, crealm: &str, cname: &PrincipalName<'_>, ticket: &Ticket<'_>) -> String {
    format!(
        "{kind}\n  client:  {}@{crealm}\n  ticket:  {}@{}, encryption type {}",
        principal(cname),
        principal(&ticket.sname),
        ticket.realm,
        ticket.enc_part.etype
    )
}

fn describe(der: &[u8]) -> quarn::Result<(String, Vec<u8>)> {
    let message = KerberosMessage::from_der(der)?;
    let report = match &message {
        KerberosMessage::AsReq(req) => {
            request("AS-REQ", req.pvno, req.padata.as_deref(), &req.req_body)
        }
        KerberosMessage::TgsReq(req) => {
            request("TGS-REQ", req.pvno, req.padata.as_deref(), &req.req_body)
        }
        KerberosMessage::AsRep(rep) => {
            reply("AS-REP", rep.crealm.as_str(), &rep.cname, &rep.ticket)
        }
        KerberosMessage::TgsRep(rep) => {
            reply("TGS-REP", rep.crealm.as_str(), &rep.cname, &rep.ticket)
        }
        KerberosMessage::KrbError(error) => format!(
            "KRB-ERROR {} from {}@{}{}",
            error.error_code,
            principal(&error.sname),
            error.realm,
            error
                .e_text
                .map_or_else(String::new, |text| format!(": {text}"))
        ),
        KerberosMessage::ApReq(_) => "AP-REQ".to_owned(),
        KerberosMessage::ApRep(_) => "AP-REP".to_owned(),
        KerberosMessage::KrbSafe(_) => "KRB-SAFE".to_owned(),
        KerberosMessage::KrbPriv(_) => "KRB-PRIV".to_owned(),
        KerberosMessage::KrbCred(cred) => format!("KRB-CRED with {} tickets", cred.tickets.len()),
    };
    Ok((report.trim_end().to_owned(), message.to_der()?))
}

fn main() -> ExitCode {
    driver::main(
        "kerberos",
        "a Kerberos message",
        ("kerberos-as-req.der", SAMPLE),
        describe,
    )
}
